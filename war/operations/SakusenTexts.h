#pragma once
// The operations phase's own words, Big5 at run time.
extern const char* const kSakusenWordAttack;
extern const char* const kSakusenWordDefence;
