#pragma once
// Puts the registration pages' own templates over the stand-in pages' of
// the same ids.
void RegisterRegistTemplates();
