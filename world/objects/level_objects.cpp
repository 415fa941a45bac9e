/*
 * Treats the instance lists of the level's classes as one set, reaching each object through its
 * class's list instead of through an owner. A mask tells the deletion which lists to spare.
 */
#include "world/objects/level_objects.h"

#include "world/auto_list.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/objects/collectible.h"
#include "world/objects/conveyor.h"
#include "world/objects/draw_block.h"
#include "world/objects/hint.h"
#include "world/objects/trigger.h"

void DeleteLevelObjects(std::uint32_t keep) {
  cAutoList<cTrigger>::DeleteAll();
  cAutoList<cHint>::DeleteAll();
  cAutoList<cConveyor>::DeleteAll();
  // A set bit spares its list: kKeepBreakBlocks | kKeepCannons is 3, which leaves those two
  // standing and empties the other six.
  if (!(keep & kKeepCannons)) cAutoList<cCannon>::DeleteAll();
  cAutoList<cCollectible>::DeleteAll();
  if (!(keep & kKeepBreakBlocks)) cAutoList<cBreakBlock>::DeleteAll();
  // Drawn blocks hold cells of the tile map: they go while it stands.
  cAutoList<cDrawBlock>::DeleteAll();
  if (!(keep & kKeepHintAreas)) cAutoList<cHintSystem>::DeleteAll();
}

void RestoreBreakBlocks() {
  for (cBreakBlock* block : cAutoList<cBreakBlock>::All()) block->Restore();
}

void LoadLevelObjectTextures() {
  cBreakBlock::LoadTextures();
  cConveyor::LoadTextures();
  cCollectible::LoadTextures();
  cDrawBlock::LoadTextures();
  cCannon::LoadTextures();
  cHintSystem::LoadTextures();
}

// Triggers made before the exit would take its place here.
void SetExitCommand(Command command) {
  if (cTrigger* exit = cAutoList<cTrigger>::First()) exit->SetCallback(command);
}
