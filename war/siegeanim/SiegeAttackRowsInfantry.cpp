// The attacking foot soldiers in their three squads: the front squad's
// charge up the first ladder, the middle squad's climb, gate run and
// digging, the rear squad's gate run and its attacks on the turned
// defenders; every figure's hit reactions, turmoil and ready cycle.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_infantry {
// Scripts.
constexpr auto& kOffHoheiVO1_01_1Script = kSiegeScript<
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 15;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_01_14Script = kSiegeScript<
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 23;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_01_15Script = kSiegeScript<
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 27;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_01_182Script = kSiegeScript<"random 500 648 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_01_193Script = kSiegeScript<"finish; inplace 0 8 0 -1; hold">;
constexpr auto& kOffHoheiVO1_02_1Script = kSiegeScript<
    "stand 448 664 0 1 0 5;"
    "move 448 664 300 660 3 7 0 30;"
    "move 300 660 220 548 3 7 -1 20;"
    "move 220 548 132 260 10 8 0 44;"
    "move 132 260 124 228 10 8 -1 15;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_02_14Script = kSiegeScript<
    "stand 448 664 0 1 0 5;"
    "move 448 664 300 660 3 7 0 30;"
    "move 300 660 220 548 3 7 -1 20;"
    "move 220 548 132 260 10 8 0 44;"
    "move 48 180 -4 176 18 7 0 12;"
    "sound 81 7;"
    "stand -4 176 32 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO1_02_15Script = kSiegeScript<
    "stand 448 664 0 1 0 5;"
    "move 448 664 300 660 3 7 0 30;"
    "move 300 660 220 548 3 7 -1 20;"
    "move 220 548 132 260 10 8 0 44;"
    "move 48 180 167 155 18 7 0 14;"
    "sound 81 7;"
    "stand 167 155 32 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO1_02_182Script = kSiegeScript<"random 448 664 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_03_1Script = kSiegeScript<
    "stand 524 668 0 1 0 3;"
    "move 524 668 330 650 1 7 0 30;"
    "move 330 650 236 560 1 7 -1 20;"
    "move 236 560 140 300 8 8 0 15;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_03_14Script = kSiegeScript<
    "stand 524 668 0 1 0 3;"
    "move 524 668 330 650 1 7 0 30;"
    "move 330 650 236 560 1 7 -1 20;"
    "move 236 560 140 300 8 8 0 23;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_03_15Script = kSiegeScript<
    "stand 524 668 0 1 0 3;"
    "move 524 668 330 650 1 7 0 30;"
    "move 330 650 236 560 1 7 -1 20;"
    "move 236 560 140 300 8 8 0 27;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_03_182Script = kSiegeScript<"random 524 668 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_04_1Script = kSiegeScript<
    "stand 556 676 0 1 0 5;"
    "move 556 676 350 664 1 7 0 30;"
    "move 350 664 252 580 1 7 -1 20;"
    "move 252 580 150 352 8 8 0 15;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_04_14Script = kSiegeScript<
    "stand 556 676 0 1 0 5;"
    "move 556 676 350 664 1 7 0 30;"
    "move 350 664 252 580 1 7 -1 20;"
    "move 252 580 150 352 8 8 0 23;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_04_15Script = kSiegeScript<
    "stand 556 676 0 1 0 5;"
    "move 556 676 350 664 1 7 0 30;"
    "move 350 664 252 580 1 7 -1 20;"
    "move 252 580 150 352 8 8 0 27;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_04_182Script = kSiegeScript<"random 556 676 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_05_1Script = kSiegeScript<
    "move 492 692 330 676 0 7 0 32;"
    "move 330 676 262 600 0 7 -1 18;"
    "move 262 600 186 512 7 8 0 15;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_05_14Script = kSiegeScript<
    "move 492 692 330 676 0 7 0 32;"
    "move 330 676 262 600 0 7 -1 18;"
    "move 262 600 186 512 7 8 0 23;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_05_15Script = kSiegeScript<
    "move 492 692 330 676 0 7 0 32;"
    "move 330 676 262 600 0 7 -1 18;"
    "move 262 600 186 512 7 8 0 27;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_05_182Script = kSiegeScript<"random 492 692 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_06_1Script = kSiegeScript<
    "stand 536 692 0 1 0 4;"
    "move 536 692 420 640 8 7 0 24;"
    "move 420 640 330 612 15 7 0 14;"
    "move 330 612 300 600 8 7 0 8;"
    "stand 300 600 0 8 0 58;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_06_14Script = kSiegeScript<
    "stand 536 692 0 1 0 4;"
    "move 536 692 420 640 8 7 0 24;"
    "move 420 640 330 612 15 7 0 14;"
    "move 330 612 300 600 8 7 0 8;"
    "stand 300 600 0 8 0 66;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_06_15Script = kSiegeScript<
    "stand 536 692 0 1 0 4;"
    "move 536 692 420 640 8 7 0 24;"
    "move 420 640 330 612 15 7 0 14;"
    "move 330 612 300 600 8 7 0 8;"
    "stand 300 600 0 8 0 70;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_06_182Script = kSiegeScript<"random 536 692 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_07_1Script = kSiegeScript<
    "stand 576 696 0 1 0 5;"
    "move 576 696 470 664 8 7 0 24;"
    "move 470 664 382 640 15 7 0 14;"
    "move 382 640 352 628 8 7 0 8;"
    "stand 352 628 0 8 0 58;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_07_14Script = kSiegeScript<
    "stand 576 696 0 1 0 5;"
    "move 576 696 470 664 8 7 0 24;"
    "move 470 664 382 640 15 7 0 14;"
    "move 382 640 352 628 8 7 0 8;"
    "stand 352 628 0 8 0 66;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_07_15Script = kSiegeScript<
    "stand 576 696 0 1 0 5;"
    "move 576 696 470 664 8 7 0 24;"
    "move 470 664 382 640 15 7 0 14;"
    "move 382 640 352 628 8 7 0 8;"
    "stand 352 628 0 8 0 70;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO1_07_182Script = kSiegeScript<"random 576 696 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_08_1Script = kSiegeScript<
    "stand 504 712 0 1 0 8;"
    "move 504 712 430 700 8 7 0 38;"
    "move 430 700 350 690 15 7 0 20;"
    "move 350 690 280 680 8 7 0 15;"
    "stand 280 680 0 8 0 30;"
    "hold;">;
constexpr auto& kOffHoheiVO1_08_14Script = kSiegeScript<
    "stand 504 712 0 1 0 8;"
    "move 504 712 430 700 8 7 0 38;"
    "move 430 700 350 690 15 7 0 20;"
    "move 350 690 280 680 8 7 0 15;"
    "stand 280 680 0 8 0 38;"
    "hold;">;
constexpr auto& kOffHoheiVO1_08_15Script = kSiegeScript<
    "stand 504 712 0 1 0 8;"
    "move 504 712 430 700 8 7 0 38;"
    "move 430 700 350 690 15 7 0 20;"
    "move 350 690 280 680 8 7 0 15;"
    "stand 280 680 0 8 0 42;"
    "hold;">;
constexpr auto& kOffHoheiVO1_08_182Script = kSiegeScript<"random 504 712 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO1_09_1Script = kSiegeScript<
    "stand 564 712 0 1 0 8;"
    "move 564 712 460 690 8 7 0 42;"
    "move 460 690 330 664 15 7 0 23;"
    "move 330 664 240 644 8 7 0 17;"
    "stand 240 644 0 8 0 25;"
    "hold;">;
constexpr auto& kOffHoheiVO1_09_14Script = kSiegeScript<
    "stand 564 712 0 1 0 8;"
    "move 564 712 460 690 8 7 0 42;"
    "move 460 690 330 664 15 7 0 23;"
    "move 330 664 240 644 8 7 0 17;"
    "stand 240 644 0 8 0 33;"
    "hold;">;
constexpr auto& kOffHoheiVO1_09_15Script = kSiegeScript<
    "stand 564 712 0 1 0 8;"
    "move 564 712 460 690 8 7 0 42;"
    "move 460 690 330 664 15 7 0 23;"
    "move 330 664 240 644 8 7 0 17;"
    "stand 240 644 0 8 0 37;"
    "hold;">;
constexpr auto& kOffHoheiVO1_09_182Script = kSiegeScript<"random 564 712 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_01_1Script = kSiegeScript<
    "stand 712 432 0 1 0 3;"
    "move 712 432 668 420 1 7 0 9;"
    "move 668 420 640 330 1 7 -1 11;"
    "move 640 330 616 170 8 8 0 30;"
    "move 616 170 604 128 8 8 -1 16;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_01_14Script = kSiegeScript<
    "stand 712 432 0 1 0 3;"
    "move 712 432 668 420 1 7 0 9;"
    "move 668 420 640 330 1 7 -1 11;"
    "move 640 330 616 170 8 8 0 30;"
    "move 520 92 464 116 32 7 0 12;"
    "sound 81 7;"
    "stand 464 116 39 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO2_01_15Script = kSiegeScript<
    "stand 712 432 0 1 0 3;"
    "move 712 432 668 420 1 7 0 9;"
    "move 668 420 640 330 1 7 -1 11;"
    "move 640 330 616 170 8 8 0 30;"
    "move 572 104 560 100 32 7 0 6;"
    "sound 81 7;"
    "stand 560 100 39 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO2_01_8Script = kSiegeScript<
    "move 712 432 574 458 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_01_25Script = kSiegeScript<"stand 712 432 0 1 0 38; stand 712 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_01_35Script = kSiegeScript<"stand 712 432 0 1 0 36; stand 712 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_01_93Script = kSiegeScript<"stand 712 432 0 1 0 48; stand 712 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_01_183Script = kSiegeScript<"stand 712 432 0 1 0 50; stand 712 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_01_181Script = kSiegeScript<"random 712 432 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_01_182Script = kSiegeScript<"random 712 432 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_02_1Script = kSiegeScript<
    "move 740 432 695 377 0 7 0 10;"
    "move 695 377 650 310 0 7 -1 12;"
    "move 650 310 610 160 7 8 0 44;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_02_14Script = kSiegeScript<
    "move 740 432 695 377 0 7 0 10;"
    "move 695 377 650 310 0 7 -1 12;"
    "move 650 310 610 160 7 8 0 51;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_02_15Script = kSiegeScript<
    "move 740 432 695 377 0 7 0 10;"
    "move 695 377 650 310 0 7 -1 12;"
    "move 650 310 610 160 7 8 0 49;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_02_8Script = kSiegeScript<
    "move 740 432 588 464 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_02_25Script = kSiegeScript<"stand 740 432 0 1 0 38; stand 740 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_02_35Script = kSiegeScript<"stand 740 432 0 1 0 36; stand 740 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_02_93Script = kSiegeScript<"stand 740 432 0 1 0 48; stand 740 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_02_183Script = kSiegeScript<"stand 740 432 0 1 0 50; stand 740 432 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_02_181Script = kSiegeScript<"random 740 432 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_02_182Script = kSiegeScript<"random 740 432 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_03_1Script = kSiegeScript<
    "stand 760 444 0 1 0 2;"
    "move 760 444 700 401 8 7 0 11;"
    "move 700 401 640 346 8 7 -1 11;"
    "move 640 346 600 196 15 8 0 38;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_03_14Script = kSiegeScript<
    "stand 760 444 0 1 0 2;"
    "move 760 444 700 401 8 7 0 11;"
    "move 700 401 640 346 8 7 -1 11;"
    "move 640 346 600 196 15 8 0 45;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_03_15Script = kSiegeScript<
    "stand 760 444 0 1 0 2;"
    "move 760 444 700 401 8 7 0 11;"
    "move 700 401 640 346 8 7 -1 11;"
    "move 640 346 600 196 15 8 0 43;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_03_8Script = kSiegeScript<
    "move 760 444 602 452 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_03_25Script = kSiegeScript<"stand 760 444 0 1 0 38; stand 760 444 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_03_35Script = kSiegeScript<"stand 760 444 0 1 0 36; stand 760 444 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_03_93Script = kSiegeScript<"stand 760 444 0 1 0 48; stand 760 444 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_03_183Script = kSiegeScript<"stand 760 444 0 1 0 50; stand 760 444 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_03_181Script = kSiegeScript<"random 760 444 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_03_182Script = kSiegeScript<"random 760 444 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_04_1Script = kSiegeScript<
    "stand 792 456 0 1 0 3;"
    "move 792 456 714 425 8 7 0 11;"
    "move 714 425 636 382 8 7 -1 11;"
    "move 636 382 596 232 15 8 0 34;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_04_14Script = kSiegeScript<
    "stand 792 456 0 1 0 3;"
    "move 792 456 714 425 8 7 0 11;"
    "move 714 425 636 382 8 7 -1 11;"
    "move 636 382 596 232 15 8 0 41;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_04_15Script = kSiegeScript<
    "stand 792 456 0 1 0 3;"
    "move 792 456 714 425 8 7 0 11;"
    "move 714 425 636 382 8 7 -1 11;"
    "move 636 382 596 232 15 8 0 39;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_04_8Script = kSiegeScript<
    "move 792 456 560 458 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_04_25Script = kSiegeScript<"stand 792 456 0 1 0 38; stand 792 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_04_35Script = kSiegeScript<"stand 792 456 0 1 0 36; stand 792 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_04_93Script = kSiegeScript<"stand 792 456 0 1 0 48; stand 792 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_04_183Script = kSiegeScript<"stand 792 456 0 1 0 50; stand 792 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_04_181Script = kSiegeScript<"random 792 456 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_04_182Script = kSiegeScript<"random 792 456 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_05_1Script = kSiegeScript<
    "stand 704 452 0 1 0 4;"
    "move 704 452 668 447 8 7 0 11;"
    "move 668 447 632 430 8 7 -1 11;"
    "move 632 430 572 420 0 8 0 20;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_05_14Script = kSiegeScript<
    "stand 704 452 0 1 0 4;"
    "move 704 452 668 447 8 7 0 11;"
    "move 668 447 632 430 8 7 -1 11;"
    "move 632 430 572 420 0 8 0 27;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_05_15Script = kSiegeScript<
    "stand 704 452 0 1 0 4;"
    "move 704 452 668 447 8 7 0 11;"
    "move 668 447 632 430 8 7 -1 11;"
    "move 632 430 572 420 0 8 0 25;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_05_8Script = kSiegeScript<
    "move 704 452 574 464 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_05_25Script = kSiegeScript<"stand 704 452 0 1 0 38; stand 704 452 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_05_35Script = kSiegeScript<"stand 704 452 0 1 0 36; stand 704 452 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_05_93Script = kSiegeScript<"stand 704 452 0 1 0 48; stand 704 452 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_05_183Script = kSiegeScript<"stand 704 452 0 1 0 50; stand 704 452 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_05_181Script = kSiegeScript<"random 704 452 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_05_182Script = kSiegeScript<"random 704 452 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_05_180Script = kSiegeScript<
    "move 704 452 668 444 0 7 0 7;"
    "move 668 444 640 456 7 12 0 12;"
    "hold;">;
constexpr auto& kOffHoheiVO2_06_1Script = kSiegeScript<
    "stand 728 456 0 1 0 2;"
    "move 728 456 674 457 8 7 0 11;"
    "move 674 457 620 446 8 7 -1 11;"
    "move 620 446 560 436 0 8 0 34;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_06_14Script = kSiegeScript<
    "stand 728 456 0 1 0 2;"
    "move 728 456 674 457 8 7 0 11;"
    "move 674 457 620 446 8 7 -1 11;"
    "move 620 446 560 436 0 8 0 41;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_06_15Script = kSiegeScript<
    "stand 728 456 0 1 0 2;"
    "move 728 456 674 457 8 7 0 11;"
    "move 674 457 620 446 8 7 -1 11;"
    "move 620 446 560 436 0 8 0 39;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_06_8Script = kSiegeScript<
    "move 728 456 588 452 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_06_25Script = kSiegeScript<"stand 728 456 0 1 0 38; stand 728 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_06_35Script = kSiegeScript<"stand 728 456 0 1 0 36; stand 728 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_06_93Script = kSiegeScript<"stand 728 456 0 1 0 48; stand 728 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_06_183Script = kSiegeScript<"stand 728 456 0 1 0 50; stand 728 456 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_06_181Script = kSiegeScript<"random 728 456 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_06_182Script = kSiegeScript<"random 728 456 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_06_180Script = kSiegeScript<
    "move 728 456 668 444 0 7 0 13;"
    "move 668 444 640 456 7 12 0 12;"
    "hold;">;
constexpr auto& kOffHoheiVO2_07_1Script = kSiegeScript<
    "stand 740 464 0 1 0 3;"
    "move 740 464 710 418 8 7 0 11;"
    "move 710 418 680 360 8 7 -1 11;"
    "move 680 360 640 210 15 8 0 15;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_07_14Script = kSiegeScript<
    "stand 740 464 0 1 0 3;"
    "move 740 464 710 418 8 7 0 11;"
    "move 710 418 680 360 8 7 -1 11;"
    "move 680 360 640 210 15 8 0 22;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_07_15Script = kSiegeScript<
    "stand 740 464 0 1 0 3;"
    "move 740 464 710 418 8 7 0 11;"
    "move 710 418 680 360 8 7 -1 11;"
    "move 680 360 640 210 15 8 0 20;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_07_8Script = kSiegeScript<
    "move 740 464 602 458 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_07_25Script = kSiegeScript<"stand 740 464 0 1 0 38; stand 740 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_07_35Script = kSiegeScript<"stand 740 464 0 1 0 36; stand 740 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_07_93Script = kSiegeScript<"stand 740 464 0 1 0 48; stand 740 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_07_183Script = kSiegeScript<"stand 740 464 0 1 0 50; stand 740 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_07_181Script = kSiegeScript<"random 740 464 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_07_182Script = kSiegeScript<"random 740 464 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_07_180Script = kSiegeScript<
    "stand 740 464 0 1 0 3;"
    "move 740 464 668 448 8 7 0 16;"
    "move 668 448 640 456 15 12 0 12;"
    "hold;">;
constexpr auto& kOffHoheiVO2_08_1Script = kSiegeScript<
    "move 760 464 712 458 0 7 0 12;"
    "move 712 458 664 440 0 7 -1 10;"
    "move 664 440 604 430 15 10 0 28;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_08_14Script = kSiegeScript<
    "move 760 464 712 458 0 7 0 12;"
    "move 712 458 664 440 0 7 -1 10;"
    "move 664 440 604 430 15 10 0 35;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_08_15Script = kSiegeScript<
    "move 760 464 712 458 0 7 0 12;"
    "move 712 458 664 440 0 7 -1 10;"
    "move 664 440 604 430 15 10 0 33;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_08_8Script = kSiegeScript<
    "move 760 464 560 464 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_08_25Script = kSiegeScript<"stand 760 464 0 1 0 38; stand 760 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_08_35Script = kSiegeScript<"stand 760 464 0 1 0 36; stand 760 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_08_93Script = kSiegeScript<"stand 760 464 0 1 0 48; stand 760 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_08_183Script = kSiegeScript<"stand 760 464 0 1 0 50; stand 760 464 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_08_181Script = kSiegeScript<"random 760 464 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_08_182Script = kSiegeScript<"random 760 464 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_08_180Script = kSiegeScript<
    "stand 760 464 0 1 0 3;"
    "move 760 464 668 448 8 7 0 23;"
    "move 668 448 640 456 15 12 0 12;"
    "hold;">;
constexpr auto& kOffHoheiVO2_09_1Script = kSiegeScript<
    "stand 784 468 0 1 0 2;"
    "move 784 468 737 445 8 7 0 11;"
    "move 737 445 690 410 8 7 -1 11;"
    "move 690 410 650 260 15 8 0 17;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_09_14Script = kSiegeScript<
    "stand 784 468 0 1 0 2;"
    "move 784 468 737 445 8 7 0 11;"
    "move 737 445 690 410 8 7 -1 11;"
    "move 690 410 650 260 15 8 0 24;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_09_15Script = kSiegeScript<
    "stand 784 468 0 1 0 2;"
    "move 784 468 737 445 8 7 0 11;"
    "move 737 445 690 410 8 7 -1 11;"
    "move 690 410 650 260 15 8 0 22;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_09_8Script = kSiegeScript<
    "move 784 468 574 452 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_09_25Script = kSiegeScript<"stand 784 468 0 1 0 38; stand 784 468 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_09_35Script = kSiegeScript<"stand 784 468 0 1 0 36; stand 784 468 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_09_93Script = kSiegeScript<"stand 784 468 0 1 0 48; stand 784 468 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_09_183Script = kSiegeScript<"stand 784 468 0 1 0 50; stand 784 468 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_09_181Script = kSiegeScript<"random 784 468 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_09_182Script = kSiegeScript<"random 784 468 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_10_1Script = kSiegeScript<
    "move 696 480 638 477 0 7 0 12;"
    "move 638 477 580 462 0 7 -1 10;"
    "move 580 462 520 452 15 10 0 20;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_10_14Script = kSiegeScript<
    "move 696 480 638 477 0 7 0 12;"
    "move 638 477 580 462 0 7 -1 10;"
    "move 580 462 520 452 15 10 0 27;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_10_15Script = kSiegeScript<
    "move 696 480 638 477 0 7 0 12;"
    "move 638 477 580 462 0 7 -1 10;"
    "move 580 462 520 452 15 10 0 25;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_10_8Script = kSiegeScript<
    "move 696 480 588 458 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_10_25Script = kSiegeScript<"stand 696 480 0 1 0 38; stand 696 480 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_10_35Script = kSiegeScript<"stand 696 480 0 1 0 36; stand 696 480 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_10_93Script = kSiegeScript<"stand 696 480 0 1 0 48; stand 696 480 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_10_183Script = kSiegeScript<"stand 696 480 0 1 0 50; stand 696 480 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_10_181Script = kSiegeScript<"random 696 480 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_10_182Script = kSiegeScript<"random 696 480 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_11_1Script = kSiegeScript<
    "move 720 488 664 485 0 7 0 12;"
    "move 664 485 608 470 0 7 -1 10;"
    "move 608 470 548 460 15 10 0 14;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_11_14Script = kSiegeScript<
    "move 720 488 664 485 0 7 0 12;"
    "move 664 485 608 470 0 7 -1 10;"
    "move 608 470 548 460 15 10 0 21;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_11_15Script = kSiegeScript<
    "move 720 488 664 485 0 7 0 12;"
    "move 664 485 608 470 0 7 -1 10;"
    "move 608 470 548 460 15 10 0 19;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_11_8Script = kSiegeScript<
    "move 720 488 602 464 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_11_25Script = kSiegeScript<"stand 720 488 0 1 0 38; stand 720 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_11_35Script = kSiegeScript<"stand 720 488 0 1 0 36; stand 720 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_11_93Script = kSiegeScript<"stand 720 488 0 1 0 48; stand 720 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_11_183Script = kSiegeScript<"stand 720 488 0 1 0 50; stand 720 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_11_181Script = kSiegeScript<"random 720 488 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_11_182Script = kSiegeScript<"random 720 488 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO2_12_1Script = kSiegeScript<
    "move 748 488 654 490 0 7 0 12;"
    "move 654 490 560 480 0 7 -1 10;"
    "move 560 480 500 470 15 10 0 21;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_12_14Script = kSiegeScript<
    "move 748 488 654 490 0 7 0 12;"
    "move 654 490 560 480 0 7 -1 10;"
    "move 560 480 500 470 15 10 0 28;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_12_15Script = kSiegeScript<
    "move 748 488 654 490 0 7 0 12;"
    "move 654 490 560 480 0 7 -1 10;"
    "move 560 480 500 470 15 10 0 26;"
    "finish;"
    "hold;">;
constexpr auto& kOffHoheiVO2_12_8Script = kSiegeScript<
    "move 748 488 560 452 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO2_12_25Script = kSiegeScript<"stand 748 488 0 1 0 38; stand 748 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_12_35Script = kSiegeScript<"stand 748 488 0 1 0 36; stand 748 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_12_93Script = kSiegeScript<"stand 748 488 0 1 0 48; stand 748 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_12_183Script = kSiegeScript<"stand 748 488 0 1 0 50; stand 748 488 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO2_12_181Script = kSiegeScript<"random 748 488 0 7 4 100; hold">;
constexpr auto& kOffHoheiVO2_12_182Script = kSiegeScript<"random 748 488 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_01_7Script = kSiegeScript<
    "move 832 316 792 312 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_01_30Script = kSiegeScript<"stand 832 316 0 1 0 48; stand 832 316 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_01_83Script = kSiegeScript<"stand 832 316 0 1 0 31; stand 832 316 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_01_88Script = kSiegeScript<"stand 832 316 0 1 0 34; stand 832 316 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_01_40Script = kSiegeScript<
    "move 832 316 844 296 0 7 0 25;"
    "sound 81 7;"
    "move 844 296 844 296 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_01_41Script = kSiegeScript<
    "move 832 316 792 300 0 7 0 25;"
    "sound 81 7;"
    "move 792 300 792 300 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_01_42Script = kSiegeScript<
    "move 832 316 876 304 0 7 0 22;"
    "move 876 304 888 276 7 7 -1 14;"
    "sound 81 7;"
    "move 888 276 888 276 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_01_43Script = kSiegeScript<
    "move 832 316 928 284 0 7 0 35;"
    "move 928 284 944 256 0 7 -1 10;"
    "move 944 256 884 220 7 7 -1 17;"
    "sound 81 7;"
    "move 884 220 884 220 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_01_44Script = kSiegeScript<
    "move 832 316 914 282 0 7 0 26;"
    "move 914 282 956 228 0 7 -1 14;"
    "sound 81 7;"
    "move 956 228 956 228 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_01_182Script = kSiegeScript<"random 832 316 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_02_7Script = kSiegeScript<
    "move 820 324 780 322 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_02_30Script = kSiegeScript<"stand 820 324 0 1 0 48; stand 820 324 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_02_83Script = kSiegeScript<"stand 820 324 0 1 0 31; stand 820 324 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_02_88Script = kSiegeScript<"stand 820 324 0 1 0 34; stand 820 324 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_02_40Script = kSiegeScript<
    "move 820 324 856 292 0 7 0 26;"
    "sound 81 7;"
    "move 856 292 856 292 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_02_41Script = kSiegeScript<
    "move 820 324 804 296 0 7 0 26;"
    "sound 81 7;"
    "move 804 296 804 296 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_02_42Script = kSiegeScript<
    "move 820 324 876 306 0 7 0 22;"
    "move 876 306 900 272 7 7 -1 14;"
    "sound 81 7;"
    "move 900 272 900 272 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_02_43Script = kSiegeScript<
    "move 820 324 940 280 0 7 0 37;"
    "move 940 280 956 252 0 7 -1 10;"
    "move 956 252 896 216 7 7 -1 17;"
    "sound 81 7;"
    "move 896 216 896 216 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_02_44Script = kSiegeScript<
    "move 820 324 914 284 0 7 0 26;"
    "move 914 284 968 224 0 7 -1 14;"
    "sound 81 7;"
    "move 968 224 968 224 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_02_182Script = kSiegeScript<"random 820 324 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_03_7Script = kSiegeScript<
    "move 828 328 788 322 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_03_30Script = kSiegeScript<"stand 828 328 0 1 0 48; stand 828 328 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_03_83Script = kSiegeScript<"stand 828 328 0 1 0 31; stand 828 328 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_03_88Script = kSiegeScript<"stand 828 328 0 1 0 34; stand 828 328 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_03_40Script = kSiegeScript<
    "move 828 328 868 288 0 7 0 27;"
    "sound 81 7;"
    "move 868 288 868 288 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_03_41Script = kSiegeScript<
    "move 828 328 816 292 0 7 0 27;"
    "sound 81 7;"
    "move 816 292 816 292 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_03_42Script = kSiegeScript<
    "move 828 328 886 306 0 7 0 22;"
    "move 886 306 912 268 7 7 -1 14;"
    "sound 81 7;"
    "move 912 268 912 268 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_03_43Script = kSiegeScript<
    "move 828 328 952 276 0 7 0 39;"
    "move 952 276 968 248 0 7 -1 10;"
    "move 968 248 908 212 7 7 -1 17;"
    "sound 81 7;"
    "move 908 212 908 212 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_03_44Script = kSiegeScript<
    "move 828 328 924 284 0 7 0 26;"
    "move 924 284 980 220 0 7 -1 14;"
    "sound 81 7;"
    "move 980 220 980 220 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_03_182Script = kSiegeScript<"random 828 328 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_04_7Script = kSiegeScript<
    "move 840 328 800 324 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_04_30Script = kSiegeScript<"stand 840 328 0 1 0 48; stand 840 328 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_04_83Script = kSiegeScript<"stand 840 328 0 1 0 31; stand 840 328 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_04_88Script = kSiegeScript<"stand 840 328 0 1 0 34; stand 840 328 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_04_40Script = kSiegeScript<
    "move 840 328 880 284 0 7 0 28;"
    "sound 81 7;"
    "move 880 284 880 284 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_04_41Script = kSiegeScript<
    "move 840 328 828 288 0 7 0 28;"
    "sound 81 7;"
    "move 828 288 828 288 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_04_42Script = kSiegeScript<
    "move 840 328 898 304 0 7 0 22;"
    "move 898 304 924 264 7 7 -1 14;"
    "sound 81 7;"
    "move 924 264 924 264 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_04_43Script = kSiegeScript<
    "move 840 328 964 272 0 7 0 41;"
    "move 964 272 980 244 0 7 -1 10;"
    "move 980 244 920 208 7 7 -1 17;"
    "sound 81 7;"
    "move 920 208 920 208 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_04_44Script = kSiegeScript<
    "move 840 328 936 282 0 7 0 26;"
    "move 936 282 992 216 0 7 -1 14;"
    "sound 81 7;"
    "move 992 216 992 216 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_04_182Script = kSiegeScript<"random 840 328 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_05_7Script = kSiegeScript<
    "move 852 332 812 330 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_05_30Script = kSiegeScript<"stand 852 332 0 1 0 48; stand 852 332 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_05_83Script = kSiegeScript<"stand 852 332 0 1 0 31; stand 852 332 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_05_88Script = kSiegeScript<"stand 852 332 0 1 0 34; stand 852 332 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_05_40Script = kSiegeScript<
    "move 852 332 892 280 0 7 0 29;"
    "sound 81 7;"
    "move 892 280 892 280 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_05_41Script = kSiegeScript<
    "move 852 332 840 284 0 7 0 29;"
    "sound 81 7;"
    "move 840 284 840 284 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_05_42Script = kSiegeScript<
    "move 852 332 910 304 0 7 0 22;"
    "move 910 304 936 260 7 7 -1 14;"
    "sound 81 7;"
    "move 936 260 936 260 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_05_43Script = kSiegeScript<
    "move 852 332 976 268 0 7 0 43;"
    "move 976 268 992 240 0 7 -1 10;"
    "move 992 240 932 204 7 7 -1 17;"
    "sound 81 7;"
    "move 932 204 932 204 14 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_05_44Script = kSiegeScript<
    "move 852 332 948 282 0 7 0 26;"
    "move 948 282 1004 212 0 7 -1 14;"
    "sound 81 7;"
    "move 1004 212 1004 212 7 10 0 10;"
    "hold;">;
constexpr auto& kOffHoheiVO3_05_182Script = kSiegeScript<"random 852 332 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_06_7Script = kSiegeScript<
    "move 812 340 772 334 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_06_30Script = kSiegeScript<"stand 812 340 0 1 0 48; stand 812 340 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_06_83Script = kSiegeScript<"stand 812 340 0 1 0 31; stand 812 340 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_06_88Script = kSiegeScript<"stand 812 340 0 1 0 34; stand 812 340 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_06_182Script = kSiegeScript<"random 812 340 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_07_7Script = kSiegeScript<
    "move 828 344 788 340 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_07_30Script = kSiegeScript<"stand 828 344 0 1 0 48; stand 828 344 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_07_83Script = kSiegeScript<"stand 828 344 0 1 0 31; stand 828 344 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_07_88Script = kSiegeScript<"stand 828 344 0 1 0 34; stand 828 344 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_07_182Script = kSiegeScript<"random 828 344 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_08_7Script = kSiegeScript<
    "move 844 352 804 350 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_08_30Script = kSiegeScript<"stand 844 352 0 1 0 48; stand 844 352 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_08_83Script = kSiegeScript<"stand 844 352 0 1 0 31; stand 844 352 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_08_88Script = kSiegeScript<"stand 844 352 0 1 0 34; stand 844 352 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_08_182Script = kSiegeScript<"random 844 352 0 10 4 100; hold">;
constexpr auto& kOffHoheiVO3_09_7Script = kSiegeScript<
    "move 824 360 784 354 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffHoheiVO3_09_30Script = kSiegeScript<"stand 824 360 0 1 0 48; stand 824 360 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_09_83Script = kSiegeScript<"stand 824 360 0 1 0 31; stand 824 360 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_09_88Script = kSiegeScript<"stand 824 360 0 1 0 34; stand 824 360 8 8 0 8; hold">;
constexpr auto& kOffHoheiVO3_09_182Script = kSiegeScript<"random 824 360 0 10 4 100; hold">;

// Frame lists.
constexpr int kOffHoheiVO1_01_1Frames[] = {4408, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
constexpr int kOffHoheiVO1_01_182Frames[] = {4378, 4379, 4380, 4381, 4382, 4383, 4384, 4385, 4386, 4387, 4368, 4369, 4370, 4371, 4372, 4373, 4374, 4375, 4376, 4377, 4398, 4399, 4400, 4401, 4402, 4403, 4404, 4405, 4406, 4407, 4388, 4389, 4390, 4391, 4392, 4393, 4394, 4395, 4396, 4397};
constexpr int kOffHoheiVO1_01_193Frames[] = {4408, 4409, 4410, 4411, 4412, 4413, 4414, 4415};
constexpr int kOffHoheiVO1_02_1Frames[] = {4408, 4409, 4410, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367, 6168, 6169, 6170, 6171, 6172, 6173, 6174};
constexpr int kOffHoheiVO1_02_14Frames[] = {4408, 4409, 4410, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367, 6168, 6169, 6170, 6171, 6172, 6173, 6174, 6175, 6176, 6177, 6178, 6179, 6180, 6181, 6206, 6207, 6208, 6209, 6210, 6211, 6212, 6213, 6214, 6215};
constexpr int kOffHoheiVO1_05_1Frames[] = {4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
constexpr int kOffHoheiVO1_06_1Frames[] = {4408, 4409, 4410, 4411, 4412, 4413, 4414, 4415, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4353, 4354, 4355, 4356, 4357, 4358, 4359};
constexpr int kOffHoheiVO2_01_1Frames[] = {4568, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, 4617, 4618, 4619, 4620, 4621, 4622, 4623};
constexpr int kOffHoheiVO2_01_14Frames[] = {4568, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, 4617, 4618, 4619, 4620, 4621, 4622, 4623, 6189, 6190, 6191, 6192, 6193, 6194, 6195, 6206, 6207, 6208, 6209, 6210, 6211, 6212, 6213, 6214, 6215};
constexpr int kOffHoheiVO2_01_8Frames[] = {4513, 4514, 4515, 4516, 4517, 4518, 4519};
constexpr int kOffHoheiVO2_01_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4576, 4577, 4578, 4579, 4580, 4581, 4582, 4583};
constexpr int kOffHoheiVO2_01_181Frames[] = {4499, 4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507, 4508, 4509, 4510, 4511, 4512, 4520, 4521, 4522, 4523, 4524, 4525, 4526, 4480, 4481, 4482, 4483, 4484, 4485, 4486};
constexpr int kOffHoheiVO2_01_182Frames[] = {4538, 4539, 4540, 4541, 4542, 4543, 4544, 4545, 4546, 4547, 4528, 4529, 4530, 4531, 4532, 4533, 4534, 4535, 4536, 4537, 4558, 4559, 4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567, 4548, 4549, 4550, 4551, 4552, 4553, 4554, 4555, 4556, 4557};
constexpr int kOffHoheiVO2_01_193Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575};
constexpr int kOffHoheiVO2_02_1Frames[] = {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614};
constexpr int kOffHoheiVO2_02_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4584, 4585, 4586, 4587, 4588, 4589, 4590, 4591};
constexpr int kOffHoheiVO2_03_1Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 6335, 6336, 6337, 6338, 6339, 6340, 6341};
constexpr int kOffHoheiVO2_03_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4592, 4593, 4594, 4595, 4596, 4597, 4598, 4599};
constexpr int kOffHoheiVO2_04_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 6366, 6367, 6368, 6369, 6370, 6371, 6372, 6373};
constexpr int kOffHoheiVO2_05_1Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616};
constexpr int kOffHoheiVO2_05_180Frames[] = {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4627, 4628, 4629, 4630, 4631, 4632, 4633, 4634, 4635, 4636, 4637, 4638};
constexpr int kOffHoheiVO2_07_180Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4627, 4628, 4629, 4630, 4631, 4632, 4633, 4634, 4635, 4636, 4637, 4638};
constexpr int kOffHoheiVO2_08_1Frames[] = {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4617, 4618, 4619, 4620, 4621, 4622, 4623, 4624, 4625, 4626};
constexpr int kOffHoheiVO3_01_7Frames[] = {4647, 4648, 4649, 4650, 4651, 4652, 4653};
constexpr int kOffHoheiVO3_01_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4756, 4757, 4758, 4759, 4760, 4761, 4762, 4763};
constexpr int kOffHoheiVO3_01_40Frames[] = {4640, 4641, 4642, 4643, 4644, 4645, 4646, 4716, 4717, 4718, 4719, 4720, 4721, 4722, 4723, 4724, 4725};
constexpr int kOffHoheiVO3_01_42Frames[] = {4640, 4641, 4642, 4643, 4644, 4645, 4646, 4647, 4648, 4649, 4650, 4651, 4652, 4653, 4716, 4717, 4718, 4719, 4720, 4721, 4722, 4723, 4724, 4725};
constexpr int kOffHoheiVO3_01_182Frames[] = {4678, 4679, 4680, 4681, 4682, 4683, 4684, 4685, 4686, 4687, 4668, 4669, 4670, 4671, 4672, 4673, 4674, 4675, 4676, 4677, 4698, 4699, 4700, 4701, 4702, 4703, 4704, 4705, 4706, 4707, 4688, 4689, 4690, 4691, 4692, 4693, 4694, 4695, 4696, 4697};
constexpr int kOffHoheiVO3_01_193Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715};
constexpr int kOffHoheiVO3_02_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4764, 4765, 4766, 4767, 4768, 4769, 4770, 4771};
constexpr int kOffHoheiVO3_03_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4772, 4773, 4774, 4775, 4776, 4777, 4778, 4779};
constexpr int kOffHoheiVO3_04_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4748, 4749, 4750, 4751, 4752, 4753, 4754, 4755};

// ------------------------------------------------------------- front squad
constexpr SiegeSceneChoice kOffHoheiUnitVO1_01Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_01_1Script), Fl(kOffHoheiVO1_01_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_01_1Script), Fl(kOffHoheiVO1_01_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_01_14Script), Fl(kOffHoheiVO1_01_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_01_15Script), Fl(kOffHoheiVO1_01_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_01_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_01Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_01Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_01{"CWarKoujousenOffHoheiUnitVO1_01", 4408, 500, 648, 226, kSiegePlaceInit, false, OffHoheiUnitVO1_01Mode, kOffHoheiUnitVO1_01Choices, nullptr, nullptr, kOffHoheiUnitVO1_01Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_02Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_02_1Script), Fl(kOffHoheiVO1_02_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_02_1Script), Fl(kOffHoheiVO1_02_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_02_14Script), Fl(kOffHoheiVO1_02_14Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_02_15Script), Fl(kOffHoheiVO1_02_14Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_02_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_02Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_02Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_02{"CWarKoujousenOffHoheiUnitVO1_02", 4408, 448, 664, 227, kSiegePlaceInit, false, OffHoheiUnitVO1_02Mode, kOffHoheiUnitVO1_02Choices, nullptr, nullptr, kOffHoheiUnitVO1_02Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_03Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_03_1Script), Fl(kOffHoheiVO1_01_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_03_1Script), Fl(kOffHoheiVO1_01_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_03_14Script), Fl(kOffHoheiVO1_01_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_03_15Script), Fl(kOffHoheiVO1_01_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_03_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_03Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_03Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_03{"CWarKoujousenOffHoheiUnitVO1_03", 4408, 524, 668, 228, kSiegePlaceInit, false, OffHoheiUnitVO1_03Mode, kOffHoheiUnitVO1_03Choices, nullptr, nullptr, kOffHoheiUnitVO1_03Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_04Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_04_1Script), Fl(kOffHoheiVO1_01_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_04_1Script), Fl(kOffHoheiVO1_01_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_04_14Script), Fl(kOffHoheiVO1_01_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_04_15Script), Fl(kOffHoheiVO1_01_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_04_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_04Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_04Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_04{"CWarKoujousenOffHoheiUnitVO1_04", 4408, 556, 676, 229, kSiegePlaceInit, false, OffHoheiUnitVO1_04Mode, kOffHoheiUnitVO1_04Choices, nullptr, nullptr, kOffHoheiUnitVO1_04Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_05Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_05_1Script), Fl(kOffHoheiVO1_05_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_05_1Script), Fl(kOffHoheiVO1_05_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_05_14Script), Fl(kOffHoheiVO1_05_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_05_15Script), Fl(kOffHoheiVO1_05_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_05_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_05Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_05Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_05{"CWarKoujousenOffHoheiUnitVO1_05", 4408, 492, 692, 230, kSiegePlaceInit, false, OffHoheiUnitVO1_05Mode, kOffHoheiUnitVO1_05Choices, nullptr, nullptr, kOffHoheiUnitVO1_05Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_06Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_06_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_06_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_06_14Script), Fl(kOffHoheiVO1_06_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_06_15Script), Fl(kOffHoheiVO1_06_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_06_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_06Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_06Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_06{"CWarKoujousenOffHoheiUnitVO1_06", 4408, 536, 692, 231, kSiegePlaceInit, false, OffHoheiUnitVO1_06Mode, kOffHoheiUnitVO1_06Choices, nullptr, nullptr, kOffHoheiUnitVO1_06Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_07Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_07_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_07_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_07_14Script), Fl(kOffHoheiVO1_06_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_07_15Script), Fl(kOffHoheiVO1_06_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_07_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_07Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_07Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_07{"CWarKoujousenOffHoheiUnitVO1_07", 4408, 576, 696, 232, kSiegePlaceInit, false, OffHoheiUnitVO1_07Mode, kOffHoheiUnitVO1_07Choices, nullptr, nullptr, kOffHoheiUnitVO1_07Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_08Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_08_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_08_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_08_14Script), Fl(kOffHoheiVO1_06_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_08_15Script), Fl(kOffHoheiVO1_06_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_08_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_08Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_08Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_08{"CWarKoujousenOffHoheiUnitVO1_08", 4408, 504, 712, 233, kSiegePlaceInit, false, OffHoheiUnitVO1_08Mode, kOffHoheiUnitVO1_08Choices, nullptr, nullptr, kOffHoheiUnitVO1_08Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_09Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO1_09_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO1_09_1Script), Fl(kOffHoheiVO1_06_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO1_09_14Script), Fl(kOffHoheiVO1_06_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO1_09_15Script), Fl(kOffHoheiVO1_06_1Frames)},
    {182, 182, -1, Sc(kOffHoheiVO1_09_182Script), Fl(kOffHoheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_09Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_09Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_09{"CWarKoujousenOffHoheiUnitVO1_09", 4408, 564, 712, 234, kSiegePlaceInit, false, OffHoheiUnitVO1_09Mode, kOffHoheiUnitVO1_09Choices, nullptr, nullptr, kOffHoheiUnitVO1_09Ranges};

// ------------------------------------------------------------ middle squad
constexpr SiegeSceneChoice kOffHoheiUnitVO2_01Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_01_1Script), Fl(kOffHoheiVO2_01_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_01_1Script), Fl(kOffHoheiVO2_01_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_01_14Script), Fl(kOffHoheiVO2_01_14Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_01_15Script), Fl(kOffHoheiVO2_01_14Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_01_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_01_25Script), Fl(kOffHoheiVO2_01_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_01_35Script), Fl(kOffHoheiVO2_01_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_01_93Script), Fl(kOffHoheiVO2_01_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_01_35Script), Fl(kOffHoheiVO2_01_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_01_183Script), Fl(kOffHoheiVO2_01_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_01_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_01_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_01Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_01Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_01{"CWarKoujousenOffHoheiUnitVO2_01", 4568, 712, 432, 164, kSiegePlaceInit, false, OffHoheiUnitVO2_01Mode, kOffHoheiUnitVO2_01Choices, nullptr, nullptr, kOffHoheiUnitVO2_01Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_02Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_02_1Script), Fl(kOffHoheiVO2_02_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_02_1Script), Fl(kOffHoheiVO2_02_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_02_14Script), Fl(kOffHoheiVO2_02_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_02_15Script), Fl(kOffHoheiVO2_02_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_02_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_02_25Script), Fl(kOffHoheiVO2_02_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_02_35Script), Fl(kOffHoheiVO2_02_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_02_93Script), Fl(kOffHoheiVO2_02_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_02_35Script), Fl(kOffHoheiVO2_02_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_02_183Script), Fl(kOffHoheiVO2_02_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_02_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_02_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_02Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_02Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_02{"CWarKoujousenOffHoheiUnitVO2_02", 4568, 740, 432, 165, kSiegePlaceInit, false, OffHoheiUnitVO2_02Mode, kOffHoheiUnitVO2_02Choices, nullptr, nullptr, kOffHoheiUnitVO2_02Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_03Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_03_1Script), Fl(kOffHoheiVO2_03_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_03_1Script), Fl(kOffHoheiVO2_03_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_03_14Script), Fl(kOffHoheiVO2_03_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_03_15Script), Fl(kOffHoheiVO2_03_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_03_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_03_25Script), Fl(kOffHoheiVO2_03_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_03_35Script), Fl(kOffHoheiVO2_03_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_03_93Script), Fl(kOffHoheiVO2_03_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_03_35Script), Fl(kOffHoheiVO2_03_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_03_183Script), Fl(kOffHoheiVO2_03_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_03_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_03_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_03Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_03Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_03{"CWarKoujousenOffHoheiUnitVO2_03", 4568, 760, 444, 166, kSiegePlaceInit, false, OffHoheiUnitVO2_03Mode, kOffHoheiUnitVO2_03Choices, nullptr, nullptr, kOffHoheiUnitVO2_03Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_04Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_04_1Script), Fl(kOffHoheiVO2_03_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_04_1Script), Fl(kOffHoheiVO2_03_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_04_14Script), Fl(kOffHoheiVO2_03_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_04_15Script), Fl(kOffHoheiVO2_03_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_04_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_04_25Script), Fl(kOffHoheiVO2_04_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_04_35Script), Fl(kOffHoheiVO2_04_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_04_93Script), Fl(kOffHoheiVO2_04_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_04_35Script), Fl(kOffHoheiVO2_04_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_04_183Script), Fl(kOffHoheiVO2_04_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_04_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_04_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_04Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_04Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_04{"CWarKoujousenOffHoheiUnitVO2_04", 4568, 792, 456, 167, kSiegePlaceInit, false, OffHoheiUnitVO2_04Mode, kOffHoheiUnitVO2_04Choices, nullptr, nullptr, kOffHoheiUnitVO2_04Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_05Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_05_1Script), Fl(kOffHoheiVO2_05_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_05_1Script), Fl(kOffHoheiVO2_05_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_05_14Script), Fl(kOffHoheiVO2_05_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_05_15Script), Fl(kOffHoheiVO2_05_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_05_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_05_25Script), Fl(kOffHoheiVO2_01_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_05_35Script), Fl(kOffHoheiVO2_01_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_05_93Script), Fl(kOffHoheiVO2_01_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_05_35Script), Fl(kOffHoheiVO2_01_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_05_183Script), Fl(kOffHoheiVO2_01_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_05_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_05_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
    {180, 180, -1, Sc(kOffHoheiVO2_05_180Script), Fl(kOffHoheiVO2_05_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_05Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_05Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_05{"CWarKoujousenOffHoheiUnitVO2_05", 4568, 704, 452, 168, kSiegePlaceInit, false, OffHoheiUnitVO2_05Mode, kOffHoheiUnitVO2_05Choices, nullptr, nullptr, kOffHoheiUnitVO2_05Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_06Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_06_1Script), Fl(kOffHoheiVO2_03_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_06_1Script), Fl(kOffHoheiVO2_03_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_06_14Script), Fl(kOffHoheiVO2_03_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_06_15Script), Fl(kOffHoheiVO2_03_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_06_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_06_25Script), Fl(kOffHoheiVO2_02_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_06_35Script), Fl(kOffHoheiVO2_02_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_06_93Script), Fl(kOffHoheiVO2_02_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_06_35Script), Fl(kOffHoheiVO2_02_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_06_183Script), Fl(kOffHoheiVO2_02_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_06_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_06_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
    {180, 180, -1, Sc(kOffHoheiVO2_06_180Script), Fl(kOffHoheiVO2_05_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_06Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_06Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_06{"CWarKoujousenOffHoheiUnitVO2_06", 4568, 728, 456, 169, kSiegePlaceInit, false, OffHoheiUnitVO2_06Mode, kOffHoheiUnitVO2_06Choices, nullptr, nullptr, kOffHoheiUnitVO2_06Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_07Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_07_1Script), Fl(kOffHoheiVO2_05_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_07_1Script), Fl(kOffHoheiVO2_05_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_07_14Script), Fl(kOffHoheiVO2_05_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_07_15Script), Fl(kOffHoheiVO2_05_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_07_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_07_25Script), Fl(kOffHoheiVO2_03_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_07_35Script), Fl(kOffHoheiVO2_03_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_07_93Script), Fl(kOffHoheiVO2_03_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_07_35Script), Fl(kOffHoheiVO2_03_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_07_183Script), Fl(kOffHoheiVO2_03_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_07_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_07_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
    {180, 180, -1, Sc(kOffHoheiVO2_07_180Script), Fl(kOffHoheiVO2_07_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_07Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_07Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_07{"CWarKoujousenOffHoheiUnitVO2_07", 4568, 740, 464, 170, kSiegePlaceInit, false, OffHoheiUnitVO2_07Mode, kOffHoheiUnitVO2_07Choices, nullptr, nullptr, kOffHoheiUnitVO2_07Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_08Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_08_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_08_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_08_14Script), Fl(kOffHoheiVO2_08_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_08_15Script), Fl(kOffHoheiVO2_08_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_08_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_08_25Script), Fl(kOffHoheiVO2_04_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_08_35Script), Fl(kOffHoheiVO2_04_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_08_93Script), Fl(kOffHoheiVO2_04_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_08_35Script), Fl(kOffHoheiVO2_04_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_08_183Script), Fl(kOffHoheiVO2_04_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_08_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_08_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
    {180, 180, -1, Sc(kOffHoheiVO2_08_180Script), Fl(kOffHoheiVO2_07_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_08Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_08Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_08{"CWarKoujousenOffHoheiUnitVO2_08", 4568, 760, 464, 171, kSiegePlaceInit, false, OffHoheiUnitVO2_08Mode, kOffHoheiUnitVO2_08Choices, nullptr, nullptr, kOffHoheiUnitVO2_08Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_09Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_09_1Script), Fl(kOffHoheiVO2_05_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_09_1Script), Fl(kOffHoheiVO2_05_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_09_14Script), Fl(kOffHoheiVO2_05_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_09_15Script), Fl(kOffHoheiVO2_05_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_09_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_09_25Script), Fl(kOffHoheiVO2_01_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_09_35Script), Fl(kOffHoheiVO2_01_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_09_93Script), Fl(kOffHoheiVO2_01_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_09_35Script), Fl(kOffHoheiVO2_01_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_09_183Script), Fl(kOffHoheiVO2_01_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_09_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_09_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_09Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_09Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_09{"CWarKoujousenOffHoheiUnitVO2_09", 4568, 784, 468, 172, kSiegePlaceInit, false, OffHoheiUnitVO2_09Mode, kOffHoheiUnitVO2_09Choices, nullptr, nullptr, kOffHoheiUnitVO2_09Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_10Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_10_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_10_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_10_14Script), Fl(kOffHoheiVO2_08_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_10_15Script), Fl(kOffHoheiVO2_08_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_10_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_10_25Script), Fl(kOffHoheiVO2_02_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_10_35Script), Fl(kOffHoheiVO2_02_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_10_93Script), Fl(kOffHoheiVO2_02_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_10_35Script), Fl(kOffHoheiVO2_02_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_10_183Script), Fl(kOffHoheiVO2_02_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_10_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_10_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_10Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_10Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_10{"CWarKoujousenOffHoheiUnitVO2_10", 4568, 696, 480, 173, kSiegePlaceInit, false, OffHoheiUnitVO2_10Mode, kOffHoheiUnitVO2_10Choices, nullptr, nullptr, kOffHoheiUnitVO2_10Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_11Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_11_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_11_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_11_14Script), Fl(kOffHoheiVO2_08_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_11_15Script), Fl(kOffHoheiVO2_08_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_11_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_11_25Script), Fl(kOffHoheiVO2_03_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_11_35Script), Fl(kOffHoheiVO2_03_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_11_93Script), Fl(kOffHoheiVO2_03_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_11_35Script), Fl(kOffHoheiVO2_03_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_11_183Script), Fl(kOffHoheiVO2_03_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_11_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_11_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_11Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_11Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_11{"CWarKoujousenOffHoheiUnitVO2_11", 4568, 720, 488, 174, kSiegePlaceInit, false, OffHoheiUnitVO2_11Mode, kOffHoheiUnitVO2_11Choices, nullptr, nullptr, kOffHoheiUnitVO2_11Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO2_12Choices[] = {
    {1, 1, -1, Sc(kOffHoheiVO2_12_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {13, 13, -1, Sc(kOffHoheiVO2_12_1Script), Fl(kOffHoheiVO2_08_1Frames)},
    {14, 14, -1, Sc(kOffHoheiVO2_12_14Script), Fl(kOffHoheiVO2_08_1Frames)},
    {15, 15, -1, Sc(kOffHoheiVO2_12_15Script), Fl(kOffHoheiVO2_08_1Frames)},
    {8, 8, -1, Sc(kOffHoheiVO2_12_8Script), Fl(kOffHoheiVO2_01_8Frames)},
    {25, 25, -1, Sc(kOffHoheiVO2_12_25Script), Fl(kOffHoheiVO2_04_25Frames)},
    {35, 35, -1, Sc(kOffHoheiVO2_12_35Script), Fl(kOffHoheiVO2_04_25Frames)},
    {93, 93, -1, Sc(kOffHoheiVO2_12_93Script), Fl(kOffHoheiVO2_04_25Frames)},
    {98, 98, -1, Sc(kOffHoheiVO2_12_35Script), Fl(kOffHoheiVO2_04_25Frames)},
    {183, 183, -1, Sc(kOffHoheiVO2_12_183Script), Fl(kOffHoheiVO2_04_25Frames)},
    {181, 181, -1, Sc(kOffHoheiVO2_12_181Script), Fl(kOffHoheiVO2_01_181Frames)},
    {182, 182, -1, Sc(kOffHoheiVO2_12_182Script), Fl(kOffHoheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_12Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_12Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_12{"CWarKoujousenOffHoheiUnitVO2_12", 4568, 748, 488, 175, kSiegePlaceInit, false, OffHoheiUnitVO2_12Mode, kOffHoheiUnitVO2_12Choices, nullptr, nullptr, kOffHoheiUnitVO2_12Ranges};

// -------------------------------------------------------------- rear squad
constexpr SiegeSceneChoice kOffHoheiUnitVO3_01Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_01_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_01_30Script), Fl(kOffHoheiVO3_01_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_01_83Script), Fl(kOffHoheiVO3_01_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_01_88Script), Fl(kOffHoheiVO3_01_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_01_30Script), Fl(kOffHoheiVO3_01_30Frames)},
    {40, 40, -1, Sc(kOffHoheiVO3_01_40Script), Fl(kOffHoheiVO3_01_40Frames)},
    {41, 41, -1, Sc(kOffHoheiVO3_01_41Script), Fl(kOffHoheiVO3_01_40Frames)},
    {42, 42, -1, Sc(kOffHoheiVO3_01_42Script), Fl(kOffHoheiVO3_01_42Frames)},
    {43, 43, -1, Sc(kOffHoheiVO3_01_43Script), Fl(kOffHoheiVO3_01_42Frames)},
    {44, 44, -1, Sc(kOffHoheiVO3_01_44Script), Fl(kOffHoheiVO3_01_40Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_01_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_01Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_01Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_01{"CWarKoujousenOffHoheiUnitVO3_01", 4708, 832, 316, 135, kSiegePlaceInit, false, OffHoheiUnitVO3_01Mode, kOffHoheiUnitVO3_01Choices, nullptr, nullptr, kOffHoheiUnitVO3_01Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_02Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_02_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_02_30Script), Fl(kOffHoheiVO3_02_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_02_83Script), Fl(kOffHoheiVO3_02_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_02_88Script), Fl(kOffHoheiVO3_02_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_02_30Script), Fl(kOffHoheiVO3_02_30Frames)},
    {40, 40, -1, Sc(kOffHoheiVO3_02_40Script), Fl(kOffHoheiVO3_01_40Frames)},
    {41, 41, -1, Sc(kOffHoheiVO3_02_41Script), Fl(kOffHoheiVO3_01_40Frames)},
    {42, 42, -1, Sc(kOffHoheiVO3_02_42Script), Fl(kOffHoheiVO3_01_42Frames)},
    {43, 43, -1, Sc(kOffHoheiVO3_02_43Script), Fl(kOffHoheiVO3_01_42Frames)},
    {44, 44, -1, Sc(kOffHoheiVO3_02_44Script), Fl(kOffHoheiVO3_01_40Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_02_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_02Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_02Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_02{"CWarKoujousenOffHoheiUnitVO3_02", 4708, 820, 324, 136, kSiegePlaceInit, false, OffHoheiUnitVO3_02Mode, kOffHoheiUnitVO3_02Choices, nullptr, nullptr, kOffHoheiUnitVO3_02Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_03Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_03_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_03_30Script), Fl(kOffHoheiVO3_03_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_03_83Script), Fl(kOffHoheiVO3_03_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_03_88Script), Fl(kOffHoheiVO3_03_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_03_30Script), Fl(kOffHoheiVO3_03_30Frames)},
    {40, 40, -1, Sc(kOffHoheiVO3_03_40Script), Fl(kOffHoheiVO3_01_40Frames)},
    {41, 41, -1, Sc(kOffHoheiVO3_03_41Script), Fl(kOffHoheiVO3_01_40Frames)},
    {42, 42, -1, Sc(kOffHoheiVO3_03_42Script), Fl(kOffHoheiVO3_01_42Frames)},
    {43, 43, -1, Sc(kOffHoheiVO3_03_43Script), Fl(kOffHoheiVO3_01_42Frames)},
    {44, 44, -1, Sc(kOffHoheiVO3_03_44Script), Fl(kOffHoheiVO3_01_40Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_03_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_03Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_03Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_03{"CWarKoujousenOffHoheiUnitVO3_03", 4708, 828, 328, 137, kSiegePlaceInit, false, OffHoheiUnitVO3_03Mode, kOffHoheiUnitVO3_03Choices, nullptr, nullptr, kOffHoheiUnitVO3_03Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_04Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_04_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_04_30Script), Fl(kOffHoheiVO3_04_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_04_83Script), Fl(kOffHoheiVO3_04_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_04_88Script), Fl(kOffHoheiVO3_04_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_04_30Script), Fl(kOffHoheiVO3_04_30Frames)},
    {40, 40, -1, Sc(kOffHoheiVO3_04_40Script), Fl(kOffHoheiVO3_01_40Frames)},
    {41, 41, -1, Sc(kOffHoheiVO3_04_41Script), Fl(kOffHoheiVO3_01_40Frames)},
    {42, 42, -1, Sc(kOffHoheiVO3_04_42Script), Fl(kOffHoheiVO3_01_42Frames)},
    {43, 43, -1, Sc(kOffHoheiVO3_04_43Script), Fl(kOffHoheiVO3_01_42Frames)},
    {44, 44, -1, Sc(kOffHoheiVO3_04_44Script), Fl(kOffHoheiVO3_01_40Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_04_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_04Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_04Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_04{"CWarKoujousenOffHoheiUnitVO3_04", 4708, 840, 328, 138, kSiegePlaceInit, false, OffHoheiUnitVO3_04Mode, kOffHoheiUnitVO3_04Choices, nullptr, nullptr, kOffHoheiUnitVO3_04Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_05Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_05_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_05_30Script), Fl(kOffHoheiVO3_01_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_05_83Script), Fl(kOffHoheiVO3_01_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_05_88Script), Fl(kOffHoheiVO3_01_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_05_30Script), Fl(kOffHoheiVO3_01_30Frames)},
    {40, 40, -1, Sc(kOffHoheiVO3_05_40Script), Fl(kOffHoheiVO3_01_40Frames)},
    {41, 41, -1, Sc(kOffHoheiVO3_05_41Script), Fl(kOffHoheiVO3_01_40Frames)},
    {42, 42, -1, Sc(kOffHoheiVO3_05_42Script), Fl(kOffHoheiVO3_01_42Frames)},
    {43, 43, -1, Sc(kOffHoheiVO3_05_43Script), Fl(kOffHoheiVO3_01_42Frames)},
    {44, 44, -1, Sc(kOffHoheiVO3_05_44Script), Fl(kOffHoheiVO3_01_40Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_05_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_05Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_05Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_05{"CWarKoujousenOffHoheiUnitVO3_05", 4708, 852, 332, 139, kSiegePlaceInit, false, OffHoheiUnitVO3_05Mode, kOffHoheiUnitVO3_05Choices, nullptr, nullptr, kOffHoheiUnitVO3_05Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_06Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_06_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_06_30Script), Fl(kOffHoheiVO3_02_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_06_83Script), Fl(kOffHoheiVO3_02_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_06_88Script), Fl(kOffHoheiVO3_02_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_06_30Script), Fl(kOffHoheiVO3_02_30Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_06_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_06Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_06Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_06{"CWarKoujousenOffHoheiUnitVO3_06", 4708, 812, 340, 140, kSiegePlaceInit, false, OffHoheiUnitVO3_06Mode, kOffHoheiUnitVO3_06Choices, nullptr, nullptr, kOffHoheiUnitVO3_06Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_07Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_07_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_07_30Script), Fl(kOffHoheiVO3_03_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_07_83Script), Fl(kOffHoheiVO3_03_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_07_88Script), Fl(kOffHoheiVO3_03_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_07_30Script), Fl(kOffHoheiVO3_03_30Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_07_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_07Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_07Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_07{"CWarKoujousenOffHoheiUnitVO3_07", 4708, 828, 344, 141, kSiegePlaceInit, false, OffHoheiUnitVO3_07Mode, kOffHoheiUnitVO3_07Choices, nullptr, nullptr, kOffHoheiUnitVO3_07Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_08Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_08_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_08_30Script), Fl(kOffHoheiVO3_04_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_08_83Script), Fl(kOffHoheiVO3_04_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_08_88Script), Fl(kOffHoheiVO3_04_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_08_30Script), Fl(kOffHoheiVO3_04_30Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_08_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_08Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_08Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_08{"CWarKoujousenOffHoheiUnitVO3_08", 4708, 844, 352, 142, kSiegePlaceInit, false, OffHoheiUnitVO3_08Mode, kOffHoheiUnitVO3_08Choices, nullptr, nullptr, kOffHoheiUnitVO3_08Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_09Choices[] = {
    {7, 7, -1, Sc(kOffHoheiVO3_09_7Script), Fl(kOffHoheiVO3_01_7Frames)},
    {30, 30, -1, Sc(kOffHoheiVO3_09_30Script), Fl(kOffHoheiVO3_01_30Frames)},
    {83, 83, -1, Sc(kOffHoheiVO3_09_83Script), Fl(kOffHoheiVO3_01_30Frames)},
    {88, 88, -1, Sc(kOffHoheiVO3_09_88Script), Fl(kOffHoheiVO3_01_30Frames)},
    {103, 103, -1, Sc(kOffHoheiVO3_09_30Script), Fl(kOffHoheiVO3_01_30Frames)},
    {182, 182, -1, Sc(kOffHoheiVO3_09_182Script), Fl(kOffHoheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffHoheiVO1_01_193Script), Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_09Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_09Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_09{"CWarKoujousenOffHoheiUnitVO3_09", 4708, 824, 360, 143, kSiegePlaceInit, false, OffHoheiUnitVO3_09Mode, kOffHoheiUnitVO3_09Choices, nullptr, nullptr, kOffHoheiUnitVO3_09Ranges};

constexpr const SiegeMemberRow* kRows[] = {
    &kOffHoheiUnitVO1_01,
    &kOffHoheiUnitVO1_02,
    &kOffHoheiUnitVO1_03,
    &kOffHoheiUnitVO1_04,
    &kOffHoheiUnitVO1_05,
    &kOffHoheiUnitVO1_06,
    &kOffHoheiUnitVO1_07,
    &kOffHoheiUnitVO1_08,
    &kOffHoheiUnitVO1_09,
    &kOffHoheiUnitVO2_01,
    &kOffHoheiUnitVO2_02,
    &kOffHoheiUnitVO2_03,
    &kOffHoheiUnitVO2_04,
    &kOffHoheiUnitVO2_05,
    &kOffHoheiUnitVO2_06,
    &kOffHoheiUnitVO2_07,
    &kOffHoheiUnitVO2_08,
    &kOffHoheiUnitVO2_09,
    &kOffHoheiUnitVO2_10,
    &kOffHoheiUnitVO2_11,
    &kOffHoheiUnitVO2_12,
    &kOffHoheiUnitVO3_01,
    &kOffHoheiUnitVO3_02,
    &kOffHoheiUnitVO3_03,
    &kOffHoheiUnitVO3_04,
    &kOffHoheiUnitVO3_05,
    &kOffHoheiUnitVO3_06,
    &kOffHoheiUnitVO3_07,
    &kOffHoheiUnitVO3_08,
    &kOffHoheiUnitVO3_09,
};

}  // namespace attack_infantry
}  // namespace

std::span<const SiegeMemberRow* const> GetSiegeAttackInfantryRows() { return attack_infantry::kRows; }
