#pragma once
// The editors' questions as the running game puts them: the game's message
// boxes for a question or a note, and the editors' own choosers.
class CEditorQuestions;
CEditorQuestions& GameEditorQuestions();
