#pragma once
// Names the lists and tables share: officer skills 0-31 and city
// specialties 0-7. Empty for a number outside the table.
const char* SkillName(int skill);
const char* TokusanName(int tokusan);
