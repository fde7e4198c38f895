#pragma once
// Registers the registration pages' templates.
void RegisterRegistTemplates();
