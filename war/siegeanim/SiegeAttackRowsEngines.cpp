// The attackers' siege engines and riders: the two scaling ladders, the
// five battering rams, the eighteen horsemen in their three troops, the
// crossbowmen's arrows and the catapult with its stones.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_engines {
// Scripts.
constexpr auto& kOffShoushaVO1_01_7Script = kSiegeScript<
    "hide 28;"
    "move 376 584 256 536 0 5 0 15;"
    "stand 256 536 5 12 0 6;"
    "sound 28 0;"
    "stand 256 536 5 12 -1 6;"
    "stand 256 536 5 1 0 4;"
    "stand 256 536 5 12 0 6;"
    "sound 28 0;"
    "stand 256 536 5 12 -1 6;"
    "hold;">;
constexpr auto& kOffShoushaVO2_01_8Script = kSiegeScript<
    "hide 14;"
    "move 592 468 576 464 0 5 0 5;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "stand 576 464 5 1 0 3;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "hold;">;
constexpr auto& kOffShoushaVO4_01_10Script = kSiegeScript<
    "hide 21;"
    "move 592 468 576 464 0 5 0 5;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "stand 576 464 5 1 0 3;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "hold;">;
constexpr auto& kOffShoushaVO5_01_7Script = kSiegeScript<
    "hide 21;"
    "move 772 304 684 284 0 5 0 15;"
    "stand 684 284 5 12 0 6;"
    "sound 28 0;"
    "stand 684 284 5 12 -1 6;"
    "stand 684 284 5 1 0 4;"
    "stand 684 284 5 12 0 6;"
    "sound 28 0;"
    "stand 684 284 5 12 -1 6;"
    "hold;">;
constexpr auto& kOffKiheiVO1_01_182Script = kSiegeScript<"random 376 664 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO1_01_193Script = kSiegeScript<"finish; inplace 0 8 0 -1; hold">;
constexpr auto& kOffKiheiVO1_02_182Script = kSiegeScript<"random 432 668 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO1_03_182Script = kSiegeScript<"random 328 684 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO1_04_182Script = kSiegeScript<"random 360 704 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO1_05_182Script = kSiegeScript<"random 416 700 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_01_7Script = kSiegeScript<
    "move 656 536 692 504 0 7 0 7;"
    "move 692 504 644 484 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_01_26Script = kSiegeScript<"stand 656 536 0 1 0 38; stand 656 536 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_01_31Script = kSiegeScript<"stand 656 536 0 1 0 48; stand 656 536 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_01_184Script = kSiegeScript<"stand 656 536 0 1 0 52; stand 656 536 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_01_99Script = kSiegeScript<
    "stand 656 536 0 1 0 12;"
    "stand 656 536 8 1 0 24;"
    "stand 656 536 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_01_182Script = kSiegeScript<"random 656 536 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_02_7Script = kSiegeScript<
    "move 700 552 728 516 0 7 0 7;"
    "move 728 516 680 496 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_02_26Script = kSiegeScript<"stand 700 552 0 1 0 38; stand 700 552 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_02_31Script = kSiegeScript<"stand 700 552 0 1 0 48; stand 700 552 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_02_184Script = kSiegeScript<"stand 700 552 0 1 0 52; stand 700 552 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_02_99Script = kSiegeScript<
    "stand 700 552 0 1 0 12;"
    "stand 700 552 8 1 0 24;"
    "stand 700 552 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_02_182Script = kSiegeScript<"random 700 552 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_03_7Script = kSiegeScript<
    "move 612 556 652 528 0 7 0 7;"
    "move 652 528 612 500 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_03_26Script = kSiegeScript<"stand 612 556 0 1 0 38; stand 612 556 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_03_31Script = kSiegeScript<"stand 612 556 0 1 0 48; stand 612 556 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_03_184Script = kSiegeScript<"stand 612 556 0 1 0 52; stand 612 556 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_03_99Script = kSiegeScript<
    "stand 612 556 0 1 0 12;"
    "stand 612 556 8 1 0 24;"
    "stand 612 556 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_03_182Script = kSiegeScript<"random 612 556 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_04_7Script = kSiegeScript<
    "move 640 568 680 524 0 7 0 7;"
    "move 680 524 632 500 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_04_26Script = kSiegeScript<"stand 640 568 0 1 0 38; stand 640 568 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_04_31Script = kSiegeScript<"stand 640 568 0 1 0 48; stand 640 568 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_04_184Script = kSiegeScript<"stand 640 568 0 1 0 52; stand 640 568 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_04_99Script = kSiegeScript<
    "stand 640 568 0 1 0 12;"
    "stand 640 568 8 1 0 24;"
    "stand 640 568 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_04_182Script = kSiegeScript<"random 640 568 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_05_7Script = kSiegeScript<
    "move 696 576 716 532 0 7 0 7;"
    "move 716 532 672 508 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_05_26Script = kSiegeScript<"stand 696 576 0 1 0 38; stand 696 576 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_05_31Script = kSiegeScript<"stand 696 576 0 1 0 48; stand 696 576 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_05_184Script = kSiegeScript<"stand 696 576 0 1 0 52; stand 696 576 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_05_99Script = kSiegeScript<
    "stand 696 576 0 1 0 12;"
    "stand 696 576 8 1 0 24;"
    "stand 696 576 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_05_182Script = kSiegeScript<"random 696 576 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_06_7Script = kSiegeScript<
    "move 616 592 656 552 0 7 0 7;"
    "move 656 552 612 512 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_06_26Script = kSiegeScript<"stand 616 592 0 1 0 38; stand 616 592 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_06_31Script = kSiegeScript<"stand 616 592 0 1 0 48; stand 616 592 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_06_184Script = kSiegeScript<"stand 616 592 0 1 0 52; stand 616 592 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_06_99Script = kSiegeScript<
    "stand 616 592 0 1 0 12;"
    "stand 616 592 8 1 0 24;"
    "stand 616 592 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_06_182Script = kSiegeScript<"random 616 592 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO2_07_7Script = kSiegeScript<
    "move 660 600 692 560 0 7 0 7;"
    "move 692 560 652 528 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;">;
constexpr auto& kOffKiheiVO2_07_26Script = kSiegeScript<"stand 660 600 0 1 0 38; stand 660 600 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_07_31Script = kSiegeScript<"stand 660 600 0 1 0 48; stand 660 600 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_07_184Script = kSiegeScript<"stand 660 600 0 1 0 52; stand 660 600 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO2_07_99Script = kSiegeScript<
    "stand 660 600 0 1 0 12;"
    "stand 660 600 8 1 0 24;"
    "stand 660 600 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO2_07_182Script = kSiegeScript<"random 660 600 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO3_01_45Script = kSiegeScript<
    "move 776 328 799 294 0 7 0 13;"
    "move 799 294 872 275 0 7 -1 21;"
    "sound 81 10;"
    "move 872 275 872 275 7 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_01_46Script = kSiegeScript<
    "stand 776 328 0 1 0 2;"
    "move 776 328 812 300 0 7 0 20;"
    "move 812 300 828 262 0 7 -1 18;"
    "sound 81 10;"
    "move 828 262 828 262 7 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_01_47Script = kSiegeScript<
    "stand 776 328 0 1 0 2;"
    "move 776 328 800 300 0 7 0 10;"
    "move 800 300 862 262 0 7 -1 19;"
    "move 862 262 904 238 7 7 0 13;"
    "sound 81 10;"
    "move 904 238 904 238 14 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_01_48Script = kSiegeScript<
    "stand 776 328 0 1 0 2;"
    "move 776 328 790 292 0 7 0 8;"
    "move 790 292 846 258 7 7 0 14;"
    "move 846 258 894 212 7 7 -1 14;"
    "move 894 212 918 176 14 7 0 10;"
    "sound 81 10;"
    "move 918 176 918 176 21 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_01_49Script = kSiegeScript<
    "stand 776 328 21 1 0 2;"
    "move 776 328 790 292 0 7 0 6;"
    "move 790 292 850 250 7 7 0 12;"
    "move 850 250 910 214 14 7 0 12;"
    "move 910 214 968 142 14 7 -1 16;"
    "sound 81 10;"
    "move 968 142 968 142 29 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_01_36Script = kSiegeScript<"stand 776 328 0 1 0 36; stand 776 328 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_01_84Script = kSiegeScript<"stand 776 328 0 1 0 31; stand 776 328 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_01_89Script = kSiegeScript<"stand 776 328 0 1 0 34; stand 776 328 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_01_94Script = kSiegeScript<
    "stand 776 328 0 1 0 16;"
    "stand 776 328 8 1 0 32;"
    "stand 776 328 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO3_01_182Script = kSiegeScript<"random 776 328 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO3_02_45Script = kSiegeScript<
    "move 756 344 785 304 0 7 0 15;"
    "move 785 304 858 285 0 7 -1 23;"
    "sound 81 10;"
    "move 858 285 858 285 7 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_02_46Script = kSiegeScript<
    "stand 756 344 0 1 0 3;"
    "move 756 344 798 310 0 7 0 22;"
    "move 798 310 814 272 0 7 -1 16;"
    "sound 81 10;"
    "move 814 272 814 272 7 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_02_47Script = kSiegeScript<
    "stand 756 344 0 1 0 3;"
    "move 756 344 786 310 0 7 0 11;"
    "move 786 310 848 272 0 7 -1 18;"
    "move 848 272 890 248 7 7 0 13;"
    "sound 81 10;"
    "move 890 248 890 248 14 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_02_48Script = kSiegeScript<
    "stand 756 344 0 1 0 3;"
    "move 756 344 776 302 0 7 0 10;"
    "move 776 302 832 268 7 7 0 14;"
    "move 832 268 880 222 7 7 -1 14;"
    "move 880 222 904 186 14 7 0 8;"
    "sound 81 10;"
    "move 904 186 904 186 21 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_02_49Script = kSiegeScript<
    "stand 756 344 21 1 0 3;"
    "move 756 344 776 302 0 7 0 8;"
    "move 776 302 836 260 7 7 0 12;"
    "move 836 260 896 224 14 7 0 11;"
    "move 896 224 954 152 14 7 -1 15;"
    "sound 81 10;"
    "move 954 152 954 152 29 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_02_36Script = kSiegeScript<"stand 756 344 0 1 0 36; stand 756 344 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_02_84Script = kSiegeScript<"stand 756 344 0 1 0 31; stand 756 344 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_02_89Script = kSiegeScript<"stand 756 344 0 1 0 34; stand 756 344 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_02_94Script = kSiegeScript<
    "stand 756 344 0 1 0 16;"
    "stand 756 344 8 1 0 32;"
    "stand 756 344 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO3_02_182Script = kSiegeScript<"random 756 344 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO3_03_45Script = kSiegeScript<
    "move 788 344 813 302 0 7 0 15;"
    "move 813 302 886 283 0 7 -1 23;"
    "sound 81 10;"
    "move 886 283 886 283 7 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_03_46Script = kSiegeScript<
    "stand 788 344 0 1 0 4;"
    "move 788 344 826 308 0 7 0 21;"
    "move 826 308 842 270 0 7 -1 17;"
    "sound 81 10;"
    "move 842 270 842 270 7 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_03_47Script = kSiegeScript<
    "stand 788 344 0 1 0 4;"
    "move 788 344 814 308 0 7 0 11;"
    "move 814 308 876 270 0 7 -1 18;"
    "move 876 270 918 246 7 7 0 13;"
    "sound 81 10;"
    "move 918 246 918 246 14 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_03_48Script = kSiegeScript<
    "stand 788 344 0 1 0 4;"
    "move 788 344 804 300 0 7 0 10;"
    "move 804 300 860 266 7 7 0 14;"
    "move 860 266 908 220 7 7 -1 14;"
    "move 908 220 932 184 14 7 0 8;"
    "sound 81 10;"
    "move 932 184 932 184 21 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_03_49Script = kSiegeScript<
    "stand 788 344 21 1 0 4;"
    "move 788 344 804 300 0 7 0 8;"
    "move 804 300 864 258 7 7 0 12;"
    "move 864 258 924 222 14 7 0 11;"
    "move 924 222 982 150 14 7 -1 15;"
    "sound 81 10;"
    "move 982 150 982 150 29 10 0 10;"
    "hold;">;
constexpr auto& kOffKiheiVO3_03_36Script = kSiegeScript<"stand 788 344 0 1 0 36; stand 788 344 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_03_84Script = kSiegeScript<"stand 788 344 0 1 0 31; stand 788 344 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_03_89Script = kSiegeScript<"stand 788 344 0 1 0 34; stand 788 344 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_03_94Script = kSiegeScript<
    "stand 788 344 0 1 0 16;"
    "stand 788 344 8 1 0 32;"
    "stand 788 344 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO3_03_182Script = kSiegeScript<"random 788 344 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO3_04_36Script = kSiegeScript<"stand 748 364 0 1 0 36; stand 748 364 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_04_84Script = kSiegeScript<"stand 748 364 0 1 0 31; stand 748 364 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_04_89Script = kSiegeScript<"stand 748 364 0 1 0 34; stand 748 364 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_04_94Script = kSiegeScript<
    "stand 748 364 0 1 0 16;"
    "stand 748 364 8 1 0 32;"
    "stand 748 364 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO3_04_182Script = kSiegeScript<"random 748 364 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO3_05_36Script = kSiegeScript<"stand 792 360 0 1 0 36; stand 792 360 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_05_84Script = kSiegeScript<"stand 792 360 0 1 0 31; stand 792 360 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_05_89Script = kSiegeScript<"stand 792 360 0 1 0 34; stand 792 360 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_05_94Script = kSiegeScript<
    "stand 792 360 0 1 0 16;"
    "stand 792 360 8 1 0 32;"
    "stand 792 360 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO3_05_182Script = kSiegeScript<"random 792 360 0 10 4 100; hold">;
constexpr auto& kOffKiheiVO3_06_36Script = kSiegeScript<"stand 768 376 0 1 0 36; stand 768 376 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_06_84Script = kSiegeScript<"stand 768 376 0 1 0 31; stand 768 376 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_06_89Script = kSiegeScript<"stand 768 376 0 1 0 34; stand 768 376 8 8 0 8; hold">;
constexpr auto& kOffKiheiVO3_06_94Script = kSiegeScript<
    "stand 768 376 0 1 0 16;"
    "stand 768 376 8 1 0 32;"
    "stand 768 376 8 8 0 8;"
    "hold;">;
constexpr auto& kOffKiheiVO3_06_182Script = kSiegeScript<"random 768 376 0 10 4 100; hold">;
constexpr auto& kOffYaVO1_01_16PlainScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffYaVO1_01_16FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "move 128 208 128 208 4 4 0 8;"
    "hold;">;
constexpr auto& kOffYaVO2_01_50PlainScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffYaVO2_01_50FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "move 900 271 900 271 8 3 0 9;"
    "hold;">;
constexpr auto& kOffYaVO2_01_51PlainScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffYaVO2_01_51FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "move 780 289 780 289 8 3 0 9;"
    "hold;">;
constexpr auto& kOffYaVO2_01_52FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "move 928 261 928 261 8 3 0 9;"
    "hold;">;
constexpr auto& kOffYaVO2_01_53PlainScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffYaVO2_01_53FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "move 876 214 876 214 8 3 0 9;"
    "hold;">;
constexpr auto& kOffYaVO2_01_54PlainScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffYaVO2_01_54FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "move 970 125 970 125 8 3 0 9;"
    "hold;">;
constexpr auto& kOffYaVO3_01_16PlainScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffYaVO3_01_16FireScript = kSiegeScript<
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "move 590 125 590 125 5 4 0 8;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_12PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "stand 895 487 0 1 0 1;"
    "stand 851 430 0 1 0 1;"
    "stand 808 391 0 1 0 1;"
    "stand 764 370 0 1 0 1;"
    "stand 721 365 0 1 0 1;"
    "stand 677 379 0 1 0 1;"
    "stand 634 410 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "stand 895 487 0 1 0 1;"
    "stand 851 430 0 1 0 1;"
    "stand 808 391 0 1 0 1;"
    "stand 764 370 0 1 0 1;"
    "stand 721 365 0 1 0 1;"
    "stand 677 379 0 1 0 1;"
    "stand 634 410 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "stand 895 487 0 1 0 1;"
    "stand 851 430 0 1 0 1;"
    "stand 808 391 0 1 0 1;"
    "stand 764 370 0 1 0 1;"
    "stand 721 365 0 1 0 1;"
    "stand 677 379 0 1 0 1;"
    "stand 634 410 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_19PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 836 369 836 369 0 1 0 1;"
    "move 778 274 778 274 0 1 0 1;"
    "move 719 203 719 203 0 1 0 1;"
    "move 660 155 660 155 0 1 0 1;"
    "move 601 130 601 130 0 1 0 1;"
    "move 543 129 543 129 0 1 0 1;"
    "move 484 152 484 152 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 836 369 836 369 0 1 0 1;"
    "move 778 274 778 274 0 1 0 1;"
    "move 719 203 719 203 0 1 0 1;"
    "move 660 155 660 155 0 1 0 1;"
    "move 601 130 601 130 0 1 0 1;"
    "move 543 129 543 129 0 1 0 1;"
    "move 484 152 484 152 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 836 369 836 369 0 1 0 1;"
    "move 778 274 778 274 0 1 0 1;"
    "move 719 203 719 203 0 1 0 1;"
    "move 660 155 660 155 0 1 0 1;"
    "move 601 130 601 130 0 1 0 1;"
    "move 543 129 543 129 0 1 0 1;"
    "move 484 152 484 152 0 1 0 1;"
    "sound 22 0;"
    "move 440 140 440 140 1 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_20PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 829 347 829 347 0 1 0 1;"
    "move 764 235 764 235 0 1 0 1;"
    "move 698 153 698 153 0 1 0 1;"
    "move 633 100 633 100 0 1 0 1;"
    "move 567 76 567 76 0 1 0 1;"
    "move 502 81 502 81 0 1 0 1;"
    "move 436 115 436 115 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 829 347 829 347 0 1 0 1;"
    "move 764 235 764 235 0 1 0 1;"
    "move 698 153 698 153 0 1 0 1;"
    "move 633 100 633 100 0 1 0 1;"
    "move 567 76 567 76 0 1 0 1;"
    "move 502 81 502 81 0 1 0 1;"
    "move 436 115 436 115 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 829 347 829 347 0 1 0 1;"
    "move 764 235 764 235 0 1 0 1;"
    "move 698 153 698 153 0 1 0 1;"
    "move 633 100 633 100 0 1 0 1;"
    "move 567 76 567 76 0 1 0 1;"
    "move 502 81 502 81 0 1 0 1;"
    "move 436 115 436 115 0 1 0 1;"
    "sound 22 0;"
    "move 336 128 336 128 1 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_55PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 908 60 908 60 1 1 0 1;"
    "move 882 80 882 80 0 1 0 1;"
    "move 866 170 866 170 0 1 0 1;"
    "move 856 220 856 220 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 908 60 908 60 1 1 0 1;"
    "move 882 80 882 80 0 1 0 1;"
    "move 866 170 866 170 0 1 0 1;"
    "move 856 220 856 220 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 908 60 908 60 1 1 0 1;"
    "move 882 80 882 80 0 1 0 1;"
    "move 866 170 866 170 0 1 0 1;"
    "move 856 220 856 220 0 1 0 1;"
    "sound 22 0;"
    "move 856 240 856 240 3 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_56PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 884 60 884 60 1 1 0 1;"
    "move 834 80 834 80 0 1 0 1;"
    "move 804 214 804 214 0 1 0 1;"
    "move 784 264 784 264 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 884 60 884 60 1 1 0 1;"
    "move 834 80 834 80 0 1 0 1;"
    "move 804 214 804 214 0 1 0 1;"
    "move 784 264 784 264 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 884 60 884 60 1 1 0 1;"
    "move 834 80 834 80 0 1 0 1;"
    "move 804 214 804 214 0 1 0 1;"
    "move 784 264 784 264 0 1 0 1;"
    "sound 22 0;"
    "move 784 284 784 284 3 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_57PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 922 60 922 60 1 1 0 1;"
    "move 909 80 909 80 0 1 0 1;"
    "move 901 146 901 146 0 1 0 1;"
    "move 896 196 896 196 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 922 60 922 60 1 1 0 1;"
    "move 909 80 909 80 0 1 0 1;"
    "move 901 146 901 146 0 1 0 1;"
    "move 896 196 896 196 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 922 60 922 60 1 1 0 1;"
    "move 909 80 909 80 0 1 0 1;"
    "move 901 146 901 146 0 1 0 1;"
    "move 896 196 896 196 0 1 0 1;"
    "sound 22 0;"
    "move 896 216 896 216 3 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_58PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 918 60 918 60 1 1 0 1;"
    "move 901 80 901 80 0 1 0 1;"
    "move 890 70 890 70 0 1 0 1;"
    "move 884 120 884 120 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 918 60 918 60 1 1 0 1;"
    "move 901 80 901 80 0 1 0 1;"
    "move 890 70 890 70 0 1 0 1;"
    "move 884 120 884 120 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 918 60 918 60 1 1 0 1;"
    "move 901 80 901 80 0 1 0 1;"
    "move 890 70 890 70 0 1 0 1;"
    "move 884 120 884 120 0 1 0 1;"
    "sound 22 0;"
    "move 884 140 884 140 3 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffIshiVO1_01_59PlainScript = kSiegeScript<
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 942 60 942 60 1 1 0 1;"
    "move 949 80 949 80 0 1 0 1;"
    "move 953 30 953 30 0 1 0 1;"
    "move 956 80 956 80 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 942 60 942 60 1 1 0 1;"
    "move 949 80 949 80 0 1 0 1;"
    "move 953 30 953 30 0 1 0 1;"
    "move 956 80 956 80 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 942 60 942 60 1 1 0 1;"
    "move 949 80 949 80 0 1 0 1;"
    "move 953 30 953 30 0 1 0 1;"
    "move 956 80 956 80 0 1 0 1;"
    "sound 22 0;"
    "move 956 100 956 100 3 4 0 4;"
    "hide 1;"
    "hold;">;
constexpr auto& kOffHekirekishaVO1_01_12Script = kSiegeScript<
    "stand 848 516 0 10 0 10;"
    "stand 848 516 0 1 0 2;"
    "stand 848 516 0 10 0 10;"
    "stand 848 516 0 1 0 2;"
    "stand 848 516 0 10 0 10;"
    "hold;">;
constexpr auto& kOffHekirekishaVO1_01_28Script = kSiegeScript<"stand 848 516 0 1 0 82; stand 848 516 1 8 0 8; hold">;
constexpr auto& kOffHekirekishaVO1_01_38Script = kSiegeScript<"stand 848 516 0 1 0 36; stand 848 516 1 8 0 8; hold">;
constexpr auto& kOffHekirekishaVO1_01_91Script = kSiegeScript<"stand 848 516 0 1 0 85; stand 848 516 1 8 0 8; hold">;
constexpr auto& kOffHekirekishaVO1_01_96Script = kSiegeScript<"stand 848 516 0 1 0 48; stand 848 516 1 8 0 8; hold">;

// Frame lists.
constexpr int kOffShoushaVO1_01_7Frames[] = {5884, 5885, 5886, 5887, 5888, 5889, 5890, 5891, 5892, 5893, 5894, 5895, 5896, 5897, 5898, 5899, 5900};
constexpr int kOffShoushaVO2_01_8Frames[] = {5901, 5902, 5903, 5904, 5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913, 5914, 5915, 5916, 5917};
constexpr int kOffShoushaVO3_01_7Frames[] = {5918, 5919, 5920, 5921, 5922, 5923, 5924, 5925, 5926, 5927, 5928, 5929, 5930, 5931, 5932, 5933, 5934};
constexpr int kOffShoushaVO4_01_10Frames[] = {5935, 5936, 5937, 5938, 5939, 5940, 5941, 5942, 5943, 5944, 5945, 5946, 5947, 5948, 5949, 5950, 5951};
constexpr int kOffShoushaVO5_01_7Frames[] = {5952, 5953, 5954, 5955, 5956, 5957, 5958, 5959, 5960, 5961, 5962, 5963, 5964, 5965, 5966, 5967, 5968};
constexpr int kOffKiheiVO1_01_182Frames[] = {4818, 4819, 4820, 4821, 4822, 4823, 4824, 4825, 4826, 4827, 4808, 4809, 4810, 4811, 4812, 4813, 4814, 4815, 4816, 4817, 4838, 4839, 4840, 4841, 4842, 4843, 4844, 4845, 4846, 4847, 4828, 4829, 4830, 4831, 4832, 4833, 4834, 4835, 4836, 4837};
constexpr int kOffKiheiVO1_01_193Frames[] = {4848, 4849, 4850, 4851, 4852, 4853, 4854, 4855};
constexpr int kOffKiheiVO2_01_7Frames[] = {4888, 4889, 4890, 4891, 4892, 4893, 4894, 4895, 4896, 4897, 4898, 4899, 4900, 4901};
constexpr int kOffKiheiVO2_01_26Frames[] = {4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963, 4972, 4973, 4974, 4975, 4976, 4977, 4978, 4979};
constexpr int kOffKiheiVO2_01_99Frames[] = {4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963, 4964, 4965, 4966, 4967, 4968, 4969, 4970, 4971};
constexpr int kOffKiheiVO2_01_182Frames[] = {4926, 4927, 4928, 4929, 4930, 4931, 4932, 4933, 4934, 4935, 4916, 4917, 4918, 4919, 4920, 4921, 4922, 4923, 4924, 4925, 4946, 4947, 4948, 4949, 4950, 4951, 4952, 4953, 4954, 4955, 4936, 4937, 4938, 4939, 4940, 4941, 4942, 4943, 4944, 4945};
constexpr int kOffKiheiVO2_01_193Frames[] = {4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963};
constexpr int kOffKiheiVO3_01_45Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
constexpr int kOffKiheiVO3_01_47Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
constexpr int kOffKiheiVO3_01_48Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
constexpr int kOffKiheiVO3_01_49Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
constexpr int kOffKiheiVO3_01_36Frames[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5080, 5081, 5082, 5083, 5084, 5085, 5086, 5087};
constexpr int kOffKiheiVO3_01_84Frames[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5072, 5073, 5074, 5075, 5076, 5077, 5078, 5079};
constexpr int kOffKiheiVO3_01_182Frames[] = {5034, 5035, 5036, 5037, 5038, 5039, 5040, 5041, 5042, 5043, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033, 5054, 5055, 5056, 5057, 5058, 5059, 5060, 5061, 5062, 5063, 5044, 5045, 5046, 5047, 5048, 5049, 5050, 5051, 5052, 5053};
constexpr int kOffKiheiVO3_01_193Frames[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071};
constexpr int kOffYaVO1_01_16PlainFrames[] = {7442, 7443, 7444, 7445};
constexpr int kOffYaVO1_01_16FireFrames[] = {7399, 7400, 7401, 7402, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_50PlainFrames[] = {7454, 7455, 7456, 7457};
constexpr int kOffYaVO2_01_50FireFrames[] = {7411, 7412, 7413, 7414, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_51PlainFrames[] = {7456, 7457, 7458, 7459};
constexpr int kOffYaVO2_01_51FireFrames[] = {7413, 7414, 7415, 7416, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_53PlainFrames[] = {7458, 7459, 7460, 7461};
constexpr int kOffYaVO2_01_53FireFrames[] = {7415, 7416, 7417, 7418, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_54PlainFrames[] = {7460, 7461, 7462, 7463};
constexpr int kOffYaVO2_01_54FireFrames[] = {7417, 7418, 7419, 7420, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO3_01_16PlainFrames[] = {7446, 7447, 7448, 7449, 7450};
constexpr int kOffYaVO3_01_16FireFrames[] = {7403, 7404, 7405, 7406, 7407, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffIshiVO1_01_12PlainFrames[] = {7550};
constexpr int kOffIshiVO1_01_12FireFrames[] = {7553};
constexpr int kOffIshiVO1_01_19PlainFrames[] = {7549, 7569, 7570, 7571, 7572};
constexpr int kOffIshiVO1_01_19FireFrames[] = {7552, 7569, 7570, 7571, 7572};
constexpr int kOffIshiVO1_01_55PlainFrames[] = {7549, 7550, 7551, 7573, 7574, 7575, 7576};
constexpr int kOffIshiVO1_01_55FireFrames[] = {7552, 7553, 7554, 7573, 7574, 7575, 7576};
constexpr int kOffHekirekishaVO1_01_12Frames[] = {5979, 5980, 5981, 5982, 5983, 5984, 5985, 5986, 5987, 5988};
constexpr int kOffHekirekishaVO1_01_55Frames[] = {5969, 5970, 5971, 5972, 5973, 5974, 5975, 5976, 5977, 5978};
constexpr int kOffHekirekishaVO1_01_28Frames[] = {5979, 5990, 5991, 5992, 5993, 5994, 5995, 5996, 5997};

// ----------------------------------------------------------------- ladders
SiegeCreateMode OffHashigoUnitVO1_01Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || (s >= 17 && s <= 18)) return kSiegeStill;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffHashigoUnitVO1_01Ranges[] = {{5880, 5881}};
const SiegeMemberRow kOffHashigoUnitVO1_01{"CWarKoujousenOffHashigoUnitVO1_01", 5880, 132, 240, 104, kSiegePlaceAtStart, false, OffHashigoUnitVO1_01Mode, {}, nullptr, nullptr, kOffHashigoUnitVO1_01Ranges};
SiegeCreateMode OffHashigoUnitVO2_01Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15)) return kSiegeStill;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffHashigoUnitVO2_01Ranges[] = {{5880, 5881}};
const SiegeMemberRow kOffHashigoUnitVO2_01{"CWarKoujousenOffHashigoUnitVO2_01", 5881, 624, 136, 105, kSiegePlaceAtStart, false, OffHashigoUnitVO2_01Mode, {}, nullptr, nullptr, kOffHashigoUnitVO2_01Ranges};

// -------------------------------------------------------------------- rams
constexpr SiegeSceneChoice kOffShoushaUnitVO1_01Choices[] = {
    {7, 7, -1, Sc(kOffShoushaVO1_01_7Script), Fl(kOffShoushaVO1_01_7Frames)},
};
SiegeCreateMode OffShoushaUnitVO1_01Mode(int s) {
  if (s == 7) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO1_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO1_01{"CWarKoujousenOffShoushaUnitVO1_01", -1, 0, 0, 213, kSiegePlaceAtStart, false, OffShoushaUnitVO1_01Mode, kOffShoushaUnitVO1_01Choices, nullptr, nullptr, kOffShoushaUnitVO1_01Ranges};
constexpr SiegeSceneChoice kOffShoushaUnitVO2_01Choices[] = {
    {8, 8, -1, Sc(kOffShoushaVO2_01_8Script), Fl(kOffShoushaVO2_01_8Frames)},
};
SiegeCreateMode OffShoushaUnitVO2_01Mode(int s) {
  if (s == 8) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO2_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO2_01{"CWarKoujousenOffShoushaUnitVO2_01", -1, 0, 0, 163, kSiegePlaceAtStart, false, OffShoushaUnitVO2_01Mode, kOffShoushaUnitVO2_01Choices, nullptr, nullptr, kOffShoushaUnitVO2_01Ranges};
constexpr SiegeSceneChoice kOffShoushaUnitVO3_01Choices[] = {
    {7, 7, -1, Sc(kOffShoushaVO2_01_8Script), Fl(kOffShoushaVO3_01_7Frames)},
    {9, 9, -1, Sc(kOffShoushaVO2_01_8Script), Fl(kOffShoushaVO3_01_7Frames)},
};
SiegeCreateMode OffShoushaUnitVO3_01Mode(int s) {
  if (s == 7 || s == 9) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO3_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO3_01{"CWarKoujousenOffShoushaUnitVO3_01", -1, 0, 0, 200, kSiegePlaceAtStart, false, OffShoushaUnitVO3_01Mode, kOffShoushaUnitVO3_01Choices, nullptr, nullptr, kOffShoushaUnitVO3_01Ranges};
constexpr SiegeSceneChoice kOffShoushaUnitVO4_01Choices[] = {
    {10, 10, -1, Sc(kOffShoushaVO4_01_10Script), Fl(kOffShoushaVO4_01_10Frames)},
};
SiegeCreateMode OffShoushaUnitVO4_01Mode(int s) {
  if (s == 10) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO4_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO4_01{"CWarKoujousenOffShoushaUnitVO4_01", -1, 0, 0, 188, kSiegePlaceAtStart, false, OffShoushaUnitVO4_01Mode, kOffShoushaUnitVO4_01Choices, nullptr, nullptr, kOffShoushaUnitVO4_01Ranges};
constexpr SiegeSceneChoice kOffShoushaUnitVO5_01Choices[] = {
    {7, 7, -1, Sc(kOffShoushaVO5_01_7Script), Fl(kOffShoushaVO5_01_7Frames)},
};
SiegeCreateMode OffShoushaUnitVO5_01Mode(int s) {
  if (s == 7) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO5_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO5_01{"CWarKoujousenOffShoushaUnitVO5_01", -1, 0, 0, 134, kSiegePlaceAtStart, false, OffShoushaUnitVO5_01Mode, kOffShoushaUnitVO5_01Choices, nullptr, nullptr, kOffShoushaUnitVO5_01Ranges};

// ----------------------------------------------------------------- cavalry
constexpr SiegeSceneChoice kOffKiheiUnitVO1_01Choices[] = {
    {182, 182, -1, Sc(kOffKiheiVO1_01_182Script), Fl(kOffKiheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_01Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_01Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_01{"CWarKoujousenOffKiheiUnitVO1_01", 4848, 376, 664, 235, kSiegePlaceInit, false, OffKiheiUnitVO1_01Mode, kOffKiheiUnitVO1_01Choices, nullptr, nullptr, kOffKiheiUnitVO1_01Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_02Choices[] = {
    {182, 182, -1, Sc(kOffKiheiVO1_02_182Script), Fl(kOffKiheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_02Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_02Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_02{"CWarKoujousenOffKiheiUnitVO1_02", 4848, 432, 668, 236, kSiegePlaceInit, false, OffKiheiUnitVO1_02Mode, kOffKiheiUnitVO1_02Choices, nullptr, nullptr, kOffKiheiUnitVO1_02Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_03Choices[] = {
    {182, 182, -1, Sc(kOffKiheiVO1_03_182Script), Fl(kOffKiheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_03Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_03Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_03{"CWarKoujousenOffKiheiUnitVO1_03", 4848, 328, 684, 237, kSiegePlaceInit, false, OffKiheiUnitVO1_03Mode, kOffKiheiUnitVO1_03Choices, nullptr, nullptr, kOffKiheiUnitVO1_03Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_04Choices[] = {
    {182, 182, -1, Sc(kOffKiheiVO1_04_182Script), Fl(kOffKiheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_04Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_04Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_04{"CWarKoujousenOffKiheiUnitVO1_04", 4848, 360, 704, 238, kSiegePlaceInit, false, OffKiheiUnitVO1_04Mode, kOffKiheiUnitVO1_04Choices, nullptr, nullptr, kOffKiheiUnitVO1_04Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_05Choices[] = {
    {182, 182, -1, Sc(kOffKiheiVO1_05_182Script), Fl(kOffKiheiVO1_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_05Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_05Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_05{"CWarKoujousenOffKiheiUnitVO1_05", 4848, 416, 700, 239, kSiegePlaceInit, false, OffKiheiUnitVO1_05Mode, kOffKiheiUnitVO1_05Choices, nullptr, nullptr, kOffKiheiUnitVO1_05Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_01Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_01_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_01_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_01_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_01_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_01_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_01_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_01_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_01Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_01Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_01{"CWarKoujousenOffKiheiUnitVO2_01", 4956, 656, 536, 201, kSiegePlaceInit, false, OffKiheiUnitVO2_01Mode, kOffKiheiUnitVO2_01Choices, nullptr, nullptr, kOffKiheiUnitVO2_01Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_02Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_02_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_02_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_02_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_02_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_02_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_02_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_02_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_02Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_02Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_02{"CWarKoujousenOffKiheiUnitVO2_02", 4956, 700, 552, 202, kSiegePlaceInit, false, OffKiheiUnitVO2_02Mode, kOffKiheiUnitVO2_02Choices, nullptr, nullptr, kOffKiheiUnitVO2_02Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_03Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_03_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_03_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_03_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_03_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_03_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_03_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_03_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_03Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_03Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_03{"CWarKoujousenOffKiheiUnitVO2_03", 4956, 612, 556, 203, kSiegePlaceInit, false, OffKiheiUnitVO2_03Mode, kOffKiheiUnitVO2_03Choices, nullptr, nullptr, kOffKiheiUnitVO2_03Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_04Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_04_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_04_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_04_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_04_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_04_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_04_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_04_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_04Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_04Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_04{"CWarKoujousenOffKiheiUnitVO2_04", 4956, 640, 568, 204, kSiegePlaceInit, false, OffKiheiUnitVO2_04Mode, kOffKiheiUnitVO2_04Choices, nullptr, nullptr, kOffKiheiUnitVO2_04Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_05Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_05_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_05_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_05_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_05_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_05_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_05_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_05_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_05Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_05Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_05{"CWarKoujousenOffKiheiUnitVO2_05", 4956, 696, 576, 205, kSiegePlaceInit, false, OffKiheiUnitVO2_05Mode, kOffKiheiUnitVO2_05Choices, nullptr, nullptr, kOffKiheiUnitVO2_05Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_06Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_06_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_06_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_06_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_06_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_06_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_06_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_06_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_06Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_06Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_06{"CWarKoujousenOffKiheiUnitVO2_06", 4956, 616, 592, 206, kSiegePlaceInit, false, OffKiheiUnitVO2_06Mode, kOffKiheiUnitVO2_06Choices, nullptr, nullptr, kOffKiheiUnitVO2_06Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_07Choices[] = {
    {7, 7, -1, Sc(kOffKiheiVO2_07_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {9, 9, -1, Sc(kOffKiheiVO2_07_7Script), Fl(kOffKiheiVO2_01_7Frames)},
    {26, 26, -1, Sc(kOffKiheiVO2_07_26Script), Fl(kOffKiheiVO2_01_26Frames)},
    {31, 31, -1, Sc(kOffKiheiVO2_07_31Script), Fl(kOffKiheiVO2_01_26Frames)},
    {184, 184, -1, Sc(kOffKiheiVO2_07_184Script), Fl(kOffKiheiVO2_01_26Frames)},
    {99, 99, -1, Sc(kOffKiheiVO2_07_99Script), Fl(kOffKiheiVO2_01_99Frames)},
    {182, 182, -1, Sc(kOffKiheiVO2_07_182Script), Fl(kOffKiheiVO2_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_07Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_07Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_07{"CWarKoujousenOffKiheiUnitVO2_07", 4956, 660, 600, 207, kSiegePlaceInit, false, OffKiheiUnitVO2_07Mode, kOffKiheiUnitVO2_07Choices, nullptr, nullptr, kOffKiheiUnitVO2_07Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_01Choices[] = {
    {45, 45, -1, Sc(kOffKiheiVO3_01_45Script), Fl(kOffKiheiVO3_01_45Frames)},
    {46, 46, -1, Sc(kOffKiheiVO3_01_46Script), Fl(kOffKiheiVO3_01_45Frames)},
    {47, 47, -1, Sc(kOffKiheiVO3_01_47Script), Fl(kOffKiheiVO3_01_47Frames)},
    {48, 48, -1, Sc(kOffKiheiVO3_01_48Script), Fl(kOffKiheiVO3_01_48Frames)},
    {49, 49, -1, Sc(kOffKiheiVO3_01_49Script), Fl(kOffKiheiVO3_01_49Frames)},
    {36, 36, -1, Sc(kOffKiheiVO3_01_36Script), Fl(kOffKiheiVO3_01_36Frames)},
    {84, 84, -1, Sc(kOffKiheiVO3_01_84Script), Fl(kOffKiheiVO3_01_84Frames)},
    {89, 89, -1, Sc(kOffKiheiVO3_01_89Script), Fl(kOffKiheiVO3_01_84Frames)},
    {94, 94, -1, Sc(kOffKiheiVO3_01_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {104, 104, -1, Sc(kOffKiheiVO3_01_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {182, 182, -1, Sc(kOffKiheiVO3_01_182Script), Fl(kOffKiheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_01Mode(int s) {
  if (s == 36 || (s >= 45 && s <= 49) || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_01Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_01{"CWarKoujousenOffKiheiUnitVO3_01", 5064, 776, 328, 144, kSiegePlaceInit, false, OffKiheiUnitVO3_01Mode, kOffKiheiUnitVO3_01Choices, nullptr, nullptr, kOffKiheiUnitVO3_01Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_02Choices[] = {
    {45, 45, -1, Sc(kOffKiheiVO3_02_45Script), Fl(kOffKiheiVO3_01_45Frames)},
    {46, 46, -1, Sc(kOffKiheiVO3_02_46Script), Fl(kOffKiheiVO3_01_45Frames)},
    {47, 47, -1, Sc(kOffKiheiVO3_02_47Script), Fl(kOffKiheiVO3_01_47Frames)},
    {48, 48, -1, Sc(kOffKiheiVO3_02_48Script), Fl(kOffKiheiVO3_01_48Frames)},
    {49, 49, -1, Sc(kOffKiheiVO3_02_49Script), Fl(kOffKiheiVO3_01_49Frames)},
    {36, 36, -1, Sc(kOffKiheiVO3_02_36Script), Fl(kOffKiheiVO3_01_36Frames)},
    {84, 84, -1, Sc(kOffKiheiVO3_02_84Script), Fl(kOffKiheiVO3_01_84Frames)},
    {89, 89, -1, Sc(kOffKiheiVO3_02_89Script), Fl(kOffKiheiVO3_01_84Frames)},
    {94, 94, -1, Sc(kOffKiheiVO3_02_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {104, 104, -1, Sc(kOffKiheiVO3_02_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {182, 182, -1, Sc(kOffKiheiVO3_02_182Script), Fl(kOffKiheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_02Mode(int s) {
  if (s == 36 || (s >= 45 && s <= 49) || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_02Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_02{"CWarKoujousenOffKiheiUnitVO3_02", 5064, 756, 344, 145, kSiegePlaceInit, false, OffKiheiUnitVO3_02Mode, kOffKiheiUnitVO3_02Choices, nullptr, nullptr, kOffKiheiUnitVO3_02Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_03Choices[] = {
    {45, 45, -1, Sc(kOffKiheiVO3_03_45Script), Fl(kOffKiheiVO3_01_45Frames)},
    {46, 46, -1, Sc(kOffKiheiVO3_03_46Script), Fl(kOffKiheiVO3_01_45Frames)},
    {47, 47, -1, Sc(kOffKiheiVO3_03_47Script), Fl(kOffKiheiVO3_01_47Frames)},
    {48, 48, -1, Sc(kOffKiheiVO3_03_48Script), Fl(kOffKiheiVO3_01_48Frames)},
    {49, 49, -1, Sc(kOffKiheiVO3_03_49Script), Fl(kOffKiheiVO3_01_49Frames)},
    {36, 36, -1, Sc(kOffKiheiVO3_03_36Script), Fl(kOffKiheiVO3_01_36Frames)},
    {84, 84, -1, Sc(kOffKiheiVO3_03_84Script), Fl(kOffKiheiVO3_01_84Frames)},
    {89, 89, -1, Sc(kOffKiheiVO3_03_89Script), Fl(kOffKiheiVO3_01_84Frames)},
    {94, 94, -1, Sc(kOffKiheiVO3_03_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {104, 104, -1, Sc(kOffKiheiVO3_03_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {182, 182, -1, Sc(kOffKiheiVO3_03_182Script), Fl(kOffKiheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_03Mode(int s) {
  if (s == 36 || (s >= 45 && s <= 49) || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_03Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_03{"CWarKoujousenOffKiheiUnitVO3_03", 5064, 788, 344, 146, kSiegePlaceInit, false, OffKiheiUnitVO3_03Mode, kOffKiheiUnitVO3_03Choices, nullptr, nullptr, kOffKiheiUnitVO3_03Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_04Choices[] = {
    {36, 36, -1, Sc(kOffKiheiVO3_04_36Script), Fl(kOffKiheiVO3_01_36Frames)},
    {84, 84, -1, Sc(kOffKiheiVO3_04_84Script), Fl(kOffKiheiVO3_01_84Frames)},
    {89, 89, -1, Sc(kOffKiheiVO3_04_89Script), Fl(kOffKiheiVO3_01_84Frames)},
    {94, 94, -1, Sc(kOffKiheiVO3_04_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {104, 104, -1, Sc(kOffKiheiVO3_04_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {182, 182, -1, Sc(kOffKiheiVO3_04_182Script), Fl(kOffKiheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_04Mode(int s) {
  if (s == 36 || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_04Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_04{"CWarKoujousenOffKiheiUnitVO3_04", 5064, 748, 364, 147, kSiegePlaceInit, false, OffKiheiUnitVO3_04Mode, kOffKiheiUnitVO3_04Choices, nullptr, nullptr, kOffKiheiUnitVO3_04Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_05Choices[] = {
    {36, 36, -1, Sc(kOffKiheiVO3_05_36Script), Fl(kOffKiheiVO3_01_36Frames)},
    {84, 84, -1, Sc(kOffKiheiVO3_05_84Script), Fl(kOffKiheiVO3_01_84Frames)},
    {89, 89, -1, Sc(kOffKiheiVO3_05_89Script), Fl(kOffKiheiVO3_01_84Frames)},
    {94, 94, -1, Sc(kOffKiheiVO3_05_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {104, 104, -1, Sc(kOffKiheiVO3_05_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {182, 182, -1, Sc(kOffKiheiVO3_05_182Script), Fl(kOffKiheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_05Mode(int s) {
  if (s == 36 || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_05Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_05{"CWarKoujousenOffKiheiUnitVO3_05", 5064, 792, 360, 148, kSiegePlaceInit, false, OffKiheiUnitVO3_05Mode, kOffKiheiUnitVO3_05Choices, nullptr, nullptr, kOffKiheiUnitVO3_05Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_06Choices[] = {
    {36, 36, -1, Sc(kOffKiheiVO3_06_36Script), Fl(kOffKiheiVO3_01_36Frames)},
    {84, 84, -1, Sc(kOffKiheiVO3_06_84Script), Fl(kOffKiheiVO3_01_84Frames)},
    {89, 89, -1, Sc(kOffKiheiVO3_06_89Script), Fl(kOffKiheiVO3_01_84Frames)},
    {94, 94, -1, Sc(kOffKiheiVO3_06_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {104, 104, -1, Sc(kOffKiheiVO3_06_94Script), Fl(kOffKiheiVO3_01_84Frames)},
    {182, 182, -1, Sc(kOffKiheiVO3_06_182Script), Fl(kOffKiheiVO3_01_182Frames)},
    {193, 193, -1, Sc(kOffKiheiVO1_01_193Script), Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_06Mode(int s) {
  if (s == 36 || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_06Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_06{"CWarKoujousenOffKiheiUnitVO3_06", 5064, 768, 376, 149, kSiegePlaceInit, false, OffKiheiUnitVO3_06Mode, kOffKiheiUnitVO3_06Choices, nullptr, nullptr, kOffKiheiUnitVO3_06Ranges};

// ------------------------------------------------------------------ arrows
constexpr SiegeSceneChoice kOffYaUnitVO1_01Choices[] = {
    {16, 16, 0, Sc(kOffYaVO1_01_16PlainScript), Fl(kOffYaVO1_01_16PlainFrames)},
    {16, 16, 1, Sc(kOffYaVO1_01_16FireScript), Fl(kOffYaVO1_01_16FireFrames)},
};
SiegeCreateMode OffYaUnitVO1_01Mode(int s) {
  if (s == 16) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffYaUnitVO1_01Ranges[] = {{7399, 7484}, {7517, 7548}, {2857, 2863}};
const SiegeMemberRow kOffYaUnitVO1_01{"CWarKoujousenOffYaUnitVO1_01", 7517, 0, 0, 240, kSiegePlaceAtStart, true, OffYaUnitVO1_01Mode, kOffYaUnitVO1_01Choices, nullptr, nullptr, kOffYaUnitVO1_01Ranges};
constexpr SiegeSceneChoice kOffYaUnitVO2_01Choices[] = {
    {50, 50, 0, Sc(kOffYaVO2_01_50PlainScript), Fl(kOffYaVO2_01_50PlainFrames)},
    {50, 50, 1, Sc(kOffYaVO2_01_50FireScript), Fl(kOffYaVO2_01_50FireFrames)},
    {51, 51, 0, Sc(kOffYaVO2_01_51PlainScript), Fl(kOffYaVO2_01_51PlainFrames)},
    {51, 51, 1, Sc(kOffYaVO2_01_51FireScript), Fl(kOffYaVO2_01_51FireFrames)},
    {52, 52, 0, Sc(kOffYaVO2_01_50PlainScript), Fl(kOffYaVO2_01_50PlainFrames)},
    {52, 52, 1, Sc(kOffYaVO2_01_52FireScript), Fl(kOffYaVO2_01_50FireFrames)},
    {53, 53, 0, Sc(kOffYaVO2_01_53PlainScript), Fl(kOffYaVO2_01_53PlainFrames)},
    {53, 53, 1, Sc(kOffYaVO2_01_53FireScript), Fl(kOffYaVO2_01_53FireFrames)},
    {54, 54, 0, Sc(kOffYaVO2_01_54PlainScript), Fl(kOffYaVO2_01_54PlainFrames)},
    {54, 54, 1, Sc(kOffYaVO2_01_54FireScript), Fl(kOffYaVO2_01_54FireFrames)},
};
SiegeCreateMode OffYaUnitVO2_01Mode(int s) {
  if ((s >= 50 && s <= 54)) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffYaUnitVO2_01Ranges[] = {{7399, 7484}, {7517, 7548}, {2857, 2863}};
const SiegeMemberRow kOffYaUnitVO2_01{"CWarKoujousenOffYaUnitVO2_01", 7521, 0, 0, 240, kSiegePlaceAtStart, true, OffYaUnitVO2_01Mode, kOffYaUnitVO2_01Choices, nullptr, nullptr, kOffYaUnitVO2_01Ranges};
constexpr SiegeSceneChoice kOffYaUnitVO3_01Choices[] = {
    {16, 16, 0, Sc(kOffYaVO3_01_16PlainScript), Fl(kOffYaVO3_01_16PlainFrames)},
    {16, 16, 1, Sc(kOffYaVO3_01_16FireScript), Fl(kOffYaVO3_01_16FireFrames)},
};
SiegeCreateMode OffYaUnitVO3_01Mode(int s) {
  if (s == 16) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffYaUnitVO3_01Ranges[] = {{7399, 7484}, {7517, 7548}, {2857, 2863}};
const SiegeMemberRow kOffYaUnitVO3_01{"CWarKoujousenOffYaUnitVO3_01", 7525, 0, 0, 240, kSiegePlaceAtStart, true, OffYaUnitVO3_01Mode, kOffYaUnitVO3_01Choices, nullptr, nullptr, kOffYaUnitVO3_01Ranges};

// ----------------------------------------------------- stones and catapult
constexpr SiegeSceneChoice kOffIshiUnitVO1_01Choices[] = {
    {12, 12, 0, Sc(kOffIshiVO1_01_12PlainScript), Fl(kOffIshiVO1_01_12PlainFrames)},
    {12, 12, 1, Sc(kOffIshiVO1_01_12PlainScript), Fl(kOffIshiVO1_01_12FireFrames)},
    {19, 19, 0, Sc(kOffIshiVO1_01_19PlainScript), Fl(kOffIshiVO1_01_19PlainFrames)},
    {19, 19, 1, Sc(kOffIshiVO1_01_19PlainScript), Fl(kOffIshiVO1_01_19FireFrames)},
    {20, 20, 0, Sc(kOffIshiVO1_01_20PlainScript), Fl(kOffIshiVO1_01_19PlainFrames)},
    {20, 20, 1, Sc(kOffIshiVO1_01_20PlainScript), Fl(kOffIshiVO1_01_19FireFrames)},
    {55, 55, 0, Sc(kOffIshiVO1_01_55PlainScript), Fl(kOffIshiVO1_01_55PlainFrames)},
    {55, 55, 1, Sc(kOffIshiVO1_01_55PlainScript), Fl(kOffIshiVO1_01_55FireFrames)},
    {56, 56, 0, Sc(kOffIshiVO1_01_56PlainScript), Fl(kOffIshiVO1_01_55PlainFrames)},
    {56, 56, 1, Sc(kOffIshiVO1_01_56PlainScript), Fl(kOffIshiVO1_01_55FireFrames)},
    {57, 57, 0, Sc(kOffIshiVO1_01_57PlainScript), Fl(kOffIshiVO1_01_55PlainFrames)},
    {57, 57, 1, Sc(kOffIshiVO1_01_57PlainScript), Fl(kOffIshiVO1_01_55FireFrames)},
    {58, 58, 0, Sc(kOffIshiVO1_01_58PlainScript), Fl(kOffIshiVO1_01_55PlainFrames)},
    {58, 58, 1, Sc(kOffIshiVO1_01_58PlainScript), Fl(kOffIshiVO1_01_55FireFrames)},
    {59, 59, 0, Sc(kOffIshiVO1_01_59PlainScript), Fl(kOffIshiVO1_01_55PlainFrames)},
    {59, 59, 1, Sc(kOffIshiVO1_01_59PlainScript), Fl(kOffIshiVO1_01_55FireFrames)},
};
SiegeCreateMode OffIshiUnitVO1_01Mode(int s) {
  if (s == 12 || (s >= 19 && s <= 20) || (s >= 55 && s <= 59)) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffIshiUnitVO1_01Ranges[] = {{7549, 7554}, {7569, 7576}};
const SiegeMemberRow kOffIshiUnitVO1_01{"CWarKoujousenOffIshiUnitVO1_01", 7549, 0, 0, 240, kSiegePlaceAtStart, true, OffIshiUnitVO1_01Mode, kOffIshiUnitVO1_01Choices, nullptr, nullptr, kOffIshiUnitVO1_01Ranges};
constexpr SiegeSceneChoice kOffHekirekishaUnitVO1_01Choices[] = {
    {12, 12, -1, Sc(kOffHekirekishaVO1_01_12Script), Fl(kOffHekirekishaVO1_01_12Frames)},
    {19, 20, -1, Sc(kOffHekirekishaVO1_01_12Script), Fl(kOffHekirekishaVO1_01_12Frames)},
    {55, 59, -1, Sc(kOffHekirekishaVO1_01_12Script), Fl(kOffHekirekishaVO1_01_55Frames)},
    {28, 28, -1, Sc(kOffHekirekishaVO1_01_28Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {186, 186, -1, Sc(kOffHekirekishaVO1_01_28Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {33, 33, -1, Sc(kOffHekirekishaVO1_01_28Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {38, 38, -1, Sc(kOffHekirekishaVO1_01_38Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {86, 86, -1, Sc(kOffHekirekishaVO1_01_28Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {91, 91, -1, Sc(kOffHekirekishaVO1_01_91Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {96, 96, -1, Sc(kOffHekirekishaVO1_01_96Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {101, 101, -1, Sc(kOffHekirekishaVO1_01_38Script), Fl(kOffHekirekishaVO1_01_28Frames)},
    {106, 106, -1, Sc(kOffHekirekishaVO1_01_96Script), Fl(kOffHekirekishaVO1_01_28Frames)},
};
SiegeCreateMode OffHekirekishaUnitVO1_01Mode(int s) {
  if (s == 12 || (s >= 19 && s <= 20) || s == 28 || s == 33 || s == 38 || (s >= 55 && s <= 59) || s == 86 || s == 91 || s == 96 || s == 101 || s == 106 || s == 186) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHekirekishaUnitVO1_01Ranges[] = {{5969, 5997}};
const SiegeMemberRow kOffHekirekishaUnitVO1_01{"CWarKoujousenOffHekirekishaUnitVO1_01", 5979, 848, 516, 212, kSiegePlaceAtStart, false, OffHekirekishaUnitVO1_01Mode, kOffHekirekishaUnitVO1_01Choices, nullptr, nullptr, kOffHekirekishaUnitVO1_01Ranges};

constexpr const SiegeMemberRow* kRows[] = {
    &kOffHashigoUnitVO1_01,
    &kOffHashigoUnitVO2_01,
    &kOffShoushaUnitVO1_01,
    &kOffShoushaUnitVO2_01,
    &kOffShoushaUnitVO3_01,
    &kOffShoushaUnitVO4_01,
    &kOffShoushaUnitVO5_01,
    &kOffKiheiUnitVO1_01,
    &kOffKiheiUnitVO1_02,
    &kOffKiheiUnitVO1_03,
    &kOffKiheiUnitVO1_04,
    &kOffKiheiUnitVO1_05,
    &kOffKiheiUnitVO2_01,
    &kOffKiheiUnitVO2_02,
    &kOffKiheiUnitVO2_03,
    &kOffKiheiUnitVO2_04,
    &kOffKiheiUnitVO2_05,
    &kOffKiheiUnitVO2_06,
    &kOffKiheiUnitVO2_07,
    &kOffKiheiUnitVO3_01,
    &kOffKiheiUnitVO3_02,
    &kOffKiheiUnitVO3_03,
    &kOffKiheiUnitVO3_04,
    &kOffKiheiUnitVO3_05,
    &kOffKiheiUnitVO3_06,
    &kOffYaUnitVO1_01,
    &kOffYaUnitVO2_01,
    &kOffYaUnitVO3_01,
    &kOffIshiUnitVO1_01,
    &kOffHekirekishaUnitVO1_01,
};

}  // namespace attack_engines
}  // namespace

std::span<const SiegeMemberRow* const> GetSiegeAttackEngineRows() { return attack_engines::kRows; }
