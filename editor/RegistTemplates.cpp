/*
 * Hands the registration pages' dialog templates and their single relation bitmap to the resource
 * registries.
 */
#include "editor/RegistTemplates.h"

#include "resources/RegistDialogTemplates.h"
#include "resources/RelationBitmap.h"

void RegisterRegistTemplates() {
  RegisterDialogTemplates(resources::kRegistDialogTemplates, resources::kRegistDialogTemplateCount);
  RegisterBitmapResources(resources::kRelationBitmap, 1);
}
