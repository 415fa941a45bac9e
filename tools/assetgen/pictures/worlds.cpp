/*
 * Holds the palette and surface styles of each world in one table and finds a row by its key.
 * World searches the table that Worlds returns, so both hand out references into the same static
 * data, which lives until the program exits.
 */
#include "pictures/worlds.h"

#include <stdexcept>

namespace assetgen {

const std::vector<WorldLook>& Worlds() {
  // Built on the first call and const after that. Rows are filled by position in the field order
  // of WorldLook: key, five ground and cap colours, cap kind, two block colours, block kind, then
  // outline, two sky and two hill colours. Two swapped colours still compile, so a change to the
  // struct's field order needs the same change in every row.
  static const std::vector<WorldLook> worlds = {
      {"grass", Rgba::Hex(0xFF9A6A3C), Rgba::Hex(0xFF70482A), Rgba::Hex(0xFF4FB03A), Rgba::Hex(0xFF2F7F26),
       Rgba::Hex(0xFF8DDB5A), CapKind::kGrass, Rgba::Hex(0xFFA9A49A), Rgba::Hex(0xFF6E6A63), BlockKind::kStone,
       Rgba::Hex(0xFF3A2A1C), Rgba::Hex(0xFF7EC8F0), Rgba::Hex(0xFFD8F0FA), Rgba::Hex(0xFF9CCF8A),
       Rgba::Hex(0xFF6DB457)},
      {"desert", Rgba::Hex(0xFFE0A95E), Rgba::Hex(0xFFB57A3A), Rgba::Hex(0xFFF4D27A), Rgba::Hex(0xFFD0A34A),
       Rgba::Hex(0xFFFFEBAE), CapKind::kSand, Rgba::Hex(0xFFC8683E), Rgba::Hex(0xFF8E4426), BlockKind::kBrick,
       Rgba::Hex(0xFF5A3418), Rgba::Hex(0xFFF2A65A), Rgba::Hex(0xFFFCE3A8), Rgba::Hex(0xFFE8B878),
       Rgba::Hex(0xFFD69A5A)},
      {"snow", Rgba::Hex(0xFF8096B4), Rgba::Hex(0xFF56688A), Rgba::Hex(0xFFF8FBFF), Rgba::Hex(0xFFBFD4EA),
       Rgba::Hex(0xFFFFFFFF), CapKind::kSnow, Rgba::Hex(0xFFA8DDF2), Rgba::Hex(0xFF5FA6C8), BlockKind::kIce,
       Rgba::Hex(0xFF2A3450), Rgba::Hex(0xFF6A8CC8), Rgba::Hex(0xFFDCE8F6), Rgba::Hex(0xFFC2D2E8),
       Rgba::Hex(0xFFE6EEF8)},
      {"overworld", Rgba::Hex(0xFF9A5E3E), Rgba::Hex(0xFF643A24), Rgba::Hex(0xFF3F9E48), Rgba::Hex(0xFF256A30),
       Rgba::Hex(0xFF9ADC7A), CapKind::kGrass, Rgba::Hex(0xFFC49A62), Rgba::Hex(0xFF8A6436), BlockKind::kPlank,
       Rgba::Hex(0xFF3A2A1C), Rgba::Hex(0xFF8ED0F4), Rgba::Hex(0xFFF0F8E0), Rgba::Hex(0xFFB4D88A),
       Rgba::Hex(0xFF8CC46A)},
      {"hub", Rgba::Hex(0xFFC9A77C), Rgba::Hex(0xFF9A7A52), Rgba::Hex(0xFFE0584A), Rgba::Hex(0xFFA83A30),
       Rgba::Hex(0xFFF49A7A), CapKind::kCandy, Rgba::Hex(0xFFB88A56), Rgba::Hex(0xFF7C5A34), BlockKind::kPlank,
       Rgba::Hex(0xFF3C2C20), Rgba::Hex(0xFFE8C8A0), Rgba::Hex(0xFFF8ECD8), Rgba::Hex(0xFFD8B890),
       Rgba::Hex(0xFFC8A070)},
      {"tutorial", Rgba::Hex(0xFFE4E6EA), Rgba::Hex(0xFFA4AAB6), Rgba::Hex(0xFF7C8290), Rgba::Hex(0xFF4C5260),
       Rgba::Hex(0xFFB0B6C2), CapKind::kPencil, Rgba::Hex(0xFFF2A0B0), Rgba::Hex(0xFFC06A80), BlockKind::kEraser,
       Rgba::Hex(0xFF30343C), Rgba::Hex(0xFFF4F4EE), Rgba::Hex(0xFFFBFBF6), Rgba::Hex(0xFFE0E4EC),
       Rgba::Hex(0xFFCDD4E0)},
      {"arena", Rgba::Hex(0xFF7A5AA8), Rgba::Hex(0xFF4E3878), Rgba::Hex(0xFFF29A38), Rgba::Hex(0xFFC06A1C),
       Rgba::Hex(0xFFFFC878), CapKind::kCandy, Rgba::Hex(0xFF8C96A8), Rgba::Hex(0xFF5A6276), BlockKind::kStone,
       Rgba::Hex(0xFF241A38), Rgba::Hex(0xFF3A3470), Rgba::Hex(0xFF9A70B8), Rgba::Hex(0xFF5C4A8C),
       Rgba::Hex(0xFF7A5AA0)},
  };
  return worlds;
}

const WorldLook& World(const std::string& key) {
  // Compares keys exactly, case included, in table order; the first match would win if a key
  // appeared twice.
  for (const WorldLook& w : Worlds())
    if (w.key == key) return w;
  // A misspelt key ends in an exception instead of falling back to some default look.
  throw std::runtime_error("unknown world " + key);
}

}  // namespace assetgen
