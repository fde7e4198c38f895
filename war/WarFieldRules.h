#pragma once
// What the field fire, trap and objective operations of CWarProcess need
// from the field battle: the task that checks a sprung trap on a cell.
class CTask;

// Makes the field battle's trap check for the cell (x, y) as a child of
// parent. The field battle installs it; without it no trap is sprung.
using WarTrapCheckMaker = CTask* (*)(CTask* parent, int x, int y);
void SetWarTrapCheckMaker(WarTrapCheckMaker maker);
bool HasWarTrapCheckMaker();
