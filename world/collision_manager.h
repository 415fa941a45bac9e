#pragma once
// Collision and physics. (Placeholder until the collision manager lands.)
class cCollisionManager {};
