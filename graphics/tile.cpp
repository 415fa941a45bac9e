/*
 * Keeps the state of one tile, looks up its image in the tile map and its size in the texture
 * manager, and draws it still or through the animation manager. The id and playback state sit in a
 * side record that is made on first need. A tile that begins to animate reports itself to
 * cTileMap, which steps the animated cells of its grid. The global managers may be absent: lookups
 * then fall back to defaults, and drawing and animation do nothing.
 */
#include "graphics/tile.h"

#include "graphics/drawable.h"
#include "graphics/texture_manager.h"
#include "graphics/tile_map.h"
#include "world/collision/collision_shape.h"

namespace {

// The tileset image of a type (image 0 while there is no tile map or the type is not in its table).
std::uint32_t TypeImage(std::uint32_t type) { return g_TileMap ? g_TileMap->GetTypeImage(&type) : 0; }

}  // namespace

struct cTile::cExtra {
  cExtra() = default;
  cExtra(const cExtra& other) : id(other.id), anim(other.anim) {}
  cExtra& operator=(const cExtra& other) {
    id = other.id;
    anim = other.anim;
    return *this;
  }

  std::uint32_t id = 0;
  cAnimState anim;  // running from when the record is made
};

// The record is made even for id 0, so a tile built this way has its playback state from the
// start.
cTile::cTile(std::uint32_t id, std::int32_t type) : cTile(cCellTag{}, type) {
  m_Extra = std::make_unique<cExtra>();
  m_Extra->id = id;
}

// A negative type becomes a large unsigned number, which lies beyond the type table and gives
// image 0.
cTile::cTile(cCellTag, std::int32_t type) : m_Type(type), m_Image(TypeImage(static_cast<std::uint32_t>(type))) {
  TakeImageSize();
}

cTile cTile::Cell(std::int32_t type) { return cTile(cCellTag{}, type); }

// Defined here because unique_ptr needs the complete cExtra to delete it, and the header only
// declares that type.
cTile::~cTile() = default;

// The side record is cloned, not shared, so the copy's animation runs on its own.
cTile::cTile(const cTile& other)
    : m_Type(other.m_Type),
      m_Image(other.m_Image),
      m_X(other.m_X),
      m_Y(other.m_Y),
      m_Width(other.m_Width),
      m_Height(other.m_Height),
      m_Colour(other.m_Colour),
      m_Visible(other.m_Visible),
      m_InWorld(other.m_InWorld),
      m_Animated(other.m_Animated),
      m_Surface(other.m_Surface),
      m_Shape(other.m_Shape),
      m_Extra(other.m_Extra ? std::make_unique<cExtra>(*other.m_Extra) : nullptr) {}

cTile& cTile::operator=(const cTile& other) {
  if (this == &other) return *this;
  // Must come before m_Animated is overwritten, since it looks for the change from still to
  // animated. Without it an animated tile assigned into a cell would not be stepped by the map.
  if (other.m_Animated && !m_Animated) cTileMap::NoteAnimated(this);
  m_Type = other.m_Type;
  m_Image = other.m_Image;
  m_X = other.m_X;
  m_Y = other.m_Y;
  m_Width = other.m_Width;
  m_Height = other.m_Height;
  m_Colour = other.m_Colour;
  m_Visible = other.m_Visible;
  m_InWorld = other.m_InWorld;
  m_Animated = other.m_Animated;
  m_Surface = other.m_Surface;
  m_Shape = other.m_Shape;
  // An existing record is overwritten in place to save an allocation; a source without one drops
  // it.
  if (!other.m_Extra)
    m_Extra.reset();
  else if (m_Extra)
    *m_Extra = *other.m_Extra;
  else
    m_Extra = std::make_unique<cExtra>(*other.m_Extra);
  return *this;
}

cTile::cExtra& cTile::Extra() {
  if (!m_Extra) m_Extra = std::make_unique<cExtra>();
  return *m_Extra;
}

namespace {
// An image's size as a tile keeps it: an image cut backwards (negative) or not a number is empty.
std::uint32_t Size(float size) {
  // Written as a negated test so that NaN, which fails every comparison, also gives 0.
  if (!(size > 0.0f)) return 0;
  // 4294967040 (0xFFFFFF00) is the largest float below 2^32; anything from there up is pinned to
  // it, because a larger value would not fit the cast.
  return size >= 4294967040.0f ? 0xFFFFFF00u : static_cast<std::uint32_t>(size);
}
}  // namespace

void cTile::TakeImageSize() {
  if (!g_TextureManager) {
    m_Width = 32;
    m_Height = 32;
    return;
  }
  m_Width = Size(g_TextureManager->GetImageWidth(m_Image));
  m_Height = Size(g_TextureManager->GetImageHeight(m_Image));
}

std::uint32_t cTile::GetId() const { return m_Extra ? m_Extra->id : 0u; }

// Setting the flag again while it is on adds no second note. Switching it off and on does, and the
// map removes such duplicates when it updates.
void cTile::SetAnimated(std::uint8_t animated) {
  if (animated && !m_Animated) cTileMap::NoteAnimated(this);  // a map cell joins its map's update
  m_Animated = animated;
  // A cell gets its playback state when it starts to animate.
  if (animated) Extra();
}

// Creates the record if there is none, whereas the const version answers with one shared default
// state and leaves the tile as it is.
cAnimState& cTile::GetAnimState() { return Extra().anim; }

const cAnimState& cTile::GetAnimState() const {
  static const cAnimState kNone;
  return m_Extra ? m_Extra->anim : kNone;
}

void cTile::Update() {
  if (!m_Animated || !g_AnimationManager) return;
  cAnimState& state = Extra().anim;
  // While a tile is animated, m_Image is passed on as the animation's id.
  g_AnimationManager->Update(&state, m_Image);
  const cAnimation* animation = g_AnimationManager->GetAnimation(m_Image);
  // Both tests are needed: a state that stopped at some other play count leaves the tile visible
  // and solid.
  if (state.stopped && state.plays == animation->GetLoopLimit()) {
    m_Visible = 0;
    m_Shape = nullptr;
  }
}

void cTile::Restart() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Restart(&Extra().anim, m_Image);
}

void cTile::PauseAnimation() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Pause(&Extra().anim, m_Image);
}

void cTile::ResumeAnimation() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Resume(&Extra().anim, m_Image);
}

void cTile::SetImage(std::uint32_t image) {
  m_Image = image;
  TakeImageSize();
}

void cTile::Draw() {
  // The unsigned comparison rejects negative types along with those above 255.
  if (!m_Visible || static_cast<std::uint32_t>(m_Type) > static_cast<std::uint32_t>(kLastDrawnType)) return;
  std::int32_t x = m_X;
  std::int32_t y = m_Y;
  if (!m_InWorld && g_Camera) {
    // Screen-fixed: the camera is added, which the world transform takes off (wrapping 32-bit sums).
    x = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_X) + static_cast<std::uint32_t>(g_Camera->x));
    y = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_Y) + static_cast<std::uint32_t>(g_Camera->y));
  }
  if (m_Animated) {
    if (g_AnimationManager) g_AnimationManager->Draw(&Extra().anim, m_Image, x, y, m_Colour, 0.0f, 1.0f, 1.0f, 0);
  } else if (g_TextureManager) {
    g_TextureManager->DrawImage(m_Image, x, y, m_Colour, 0.0f, 1.0f, 1.0f, 0);
  }
}

// The shape is left alone; UpdateShape must follow for collision to match the new type.
void cTile::SetType(std::uint32_t type) {
  m_Type = static_cast<std::int32_t>(type);
  m_Image = TypeImage(type);
  TakeImageSize();
}

// Only the low 16 bits pick the shape, so type 65541 would use the shape of type 5.
void cTile::UpdateShape() { m_Shape = FindTileShape(static_cast<std::int16_t>(m_Type & 0xFFFF)); }

void cTile::ClearShape() { m_Shape = FindTileShape(static_cast<std::int16_t>(kEmptyType)); }

bool cTile::HasShape() const { return m_Shape && !m_Shape->IsEmpty(); }
