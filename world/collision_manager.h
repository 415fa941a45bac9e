#pragma once
// The one object that owns the tile collision shapes and does all tile collision and entity contacts.
#include <cstdint>

#include "world/collision_shape.h"

class cEntity;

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
