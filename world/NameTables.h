#pragma once
// Names the lists and tables share: officer skills 0-31, city specialties
// 0-7 and city delegation settings 0-5. Empty for a number outside the table.
const char* SkillName(int skill);
const char* TokusanName(int tokusan);
const char* DelegationName(int delegation);
