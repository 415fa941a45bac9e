#pragma once
// The one object that owns the tile collision shapes and does all tile collision and entity contacts.
#include <cstdint>

#include "world/collision/collision_shape.h"

class cEntity;
struct cCollisionBox;

class cCollisionManager {
 public:
  cCollisionManager();
  ~cCollisionManager();
  cCollisionManager(const cCollisionManager&) = delete;
  cCollisionManager& operator=(const cCollisionManager&) = delete;

  void BuildShapeTable();
  // Negative types have no shape; types above 255 get the empty shape of 255.
  const cCollisionShape* GetShape(std::int16_t type) const;
  // out = the point on the edge's line at the point's x; also stores the edge's slope kind.
  void SurfaceYAt(cPoint& out, const cCollisionSegment& segment, const cPoint& point);

  void ClearExtraSolids();

  // The frame's pass after every entity has moved: gravity, tile collision and contacts.
  void Update();
  void UpdateEntities();
  void ApplyGravity(cEntity* e);
  void CollideWithTiles(cEntity* e);
  bool TestWalls(cEntity* e);
  void ResolveWalls(cEntity* e);
  void DropCeilingCornerHits(cEntity* e, bool& leftTop, bool& rightTop);
  void DropFloorCornerHits(cEntity* e, bool& leftBottom, bool& rightBottom);
  bool TestFloor(cEntity* e);
  bool TestFloorBox(cEntity* e);
  void ResolveFloor(cEntity* e);
  bool TestCeiling(cEntity* e);
  bool TestCeilingBox(cEntity* e);
  void ResolveCeiling(cEntity* e);

  // Moving entities that act as solid boxes for the players; the list does not own them.
  void AddExtraSolid(cEntity* e);
  bool TestExtraSolids(cEntity* e);
  void ResolveExtraSolids(cEntity* e);

  // A dead player 1 lying on the ground stops sliding.
  void StopDeadPlayer();

  // Contacts between the players and the enemies, the versus push and the versus match end.
  void CollidePlayerEnemies();
  void CollidePlayers();
  // True when the current versus match is over; its win, if any, is counted.
  bool CheckVersusRoundEnd();

  // Player 1, while alive, collects every Zave not yet collected whose pickup circle it touches.
  void CollectItems();

  // Queries on flags and cells; they change nothing.
  bool IsAtLedge(const cEntity* e) const;
  bool IsOnLevelOrDownhillGround(const cEntity* e) const;
  bool AnyEntityTouches(cCollisionBox box);
  bool AnyEntityInRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  bool HasLineOfSight(std::int32_t c0, std::int32_t r0, std::int32_t c1, std::int32_t r1) const;

  // Jumps and cannon launches.
  void StartJump(cEntity* e, float strength);
  void ApplyJumpHold(cEntity* e);
  void Launch(cEntity* e, float directionX, float directionY, float power);

  // The shape and surface kind of the working map cell (column, row); cells outside the grid (and every
  // cell while there is no map) have no shape and a plain surface.
  static const cCollisionShape* CellShape(std::int32_t column, std::int32_t row);
  static std::uint8_t CellSurface(std::int32_t column, std::int32_t row);

  const cCollisionShape* m_Shapes[256] = {};

  struct ExtraSolid {
    cEntity* entity;
    ExtraSolid* next;
  };
  ExtraSolid* m_ExtraSolids = nullptr;

  // Results of the tile and extra-solid tests, overwritten for each entity.
  std::uint8_t m_HitBits = 0;
  std::uint8_t m_Pressing = 0;
  std::int32_t m_LeftContactX = 0, m_RightContactX = 0;
  std::uint8_t m_LeftWallHit = 0, m_RightWallHit = 0;
  std::int32_t m_FloorY = 0, m_CeilingY = 0;
  std::uint8_t m_LeftLedge = 0, m_RightLedge = 0;
  std::uint8_t m_SlopeKind = 0;
  float m_SurfacePush = 0.0f;

 private:
  cCollisionSegment m_Edges[36];
  cCollisionShape m_ShapeStore[48];
};
