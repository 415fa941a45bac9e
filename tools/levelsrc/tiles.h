// Tile types the tools write into levels and draw into tilesets, by name. Type t is cell t % 16,
// t / 16 of a 512 x 512 tileset; the game gives each its collision shape.
#pragma once

namespace tiles {

// Ground pieces, named by the sides that face open cells.
constexpr int kTop = 3;  // a floor's surface; ledges use it too
constexpr int kTopLeft = 6;
constexpr int kTopRight = 7;
constexpr int kBottom = 18;
constexpr int kBottomLeft = 22;
constexpr int kBottomRight = 23;
constexpr int kLeft = 69;
constexpr int kRight = 86;
// 45-degree slopes, ground below the diagonal: rising to the right, and falling to the right.
constexpr int kSlopeUp = 10;
constexpr int kSlopeDown = 11;
// One-cell runs and columns, in the block material.
constexpr int kColumnTop = 164;
constexpr int kSingle = 176;
constexpr int kRunLeft = 177;
constexpr int kRunMiddle = 178;
constexpr int kRunRight = 179;
constexpr int kColumnMiddle = 180;
constexpr int kColumnBottom = 196;
// Block-material edges.
constexpr int kBlockTopLeft = 192;
constexpr int kBlockTopRight = 193;
constexpr int kBlockLeft = 194;
constexpr int kBlockRight = 195;
constexpr int kBlockBottomLeft = 208;
constexpr int kBlockBottomRight = 209;

// Decoration: drawn, never solid.
constexpr int kGroundInterior = 100;
constexpr int kTuft = 107;
constexpr int kFlower = 108;
constexpr int kRock = 109;
constexpr int kBush = 110;
constexpr int kOddity = 111;  // mushroom, cactus or snowman
constexpr int kGroundRock = 116;
constexpr int kFenceLeft = 119;
constexpr int kFenceMiddle = 120;
constexpr int kFenceRight = 121;
constexpr int kArrowRight = 122;
constexpr int kArrowLeft = 123;
constexpr int kSparkle = 124;
constexpr int kCloudLeft = 125;
constexpr int kCloudRight = 126;
constexpr int kHanging = 127;  // vine or icicles, for ceilings
constexpr int kBlockInterior = 182;
constexpr int kBlockCracked = 183;
constexpr int kBackWall = 198;
constexpr int kBackWallCracked = 199;
constexpr int kLadder = 200;
constexpr int kRope = 201;
constexpr int kLamp = 202;
constexpr int kCrate = 203;
constexpr int kShell = 204;  // or a bone
constexpr int kPuddle = 205;
constexpr int kFringe = 206;  // grass blades rising from the cell bottom, for the foreground above a floor
constexpr int kFringeSparse = 207;
constexpr int kGroundRoots = 212;
constexpr int kGroundGem = 213;
constexpr int kBackWallWindow = 214;
constexpr int kBlockMossy = 215;
constexpr int kGroundPebbles = 216;
constexpr int kGroundLongRoot = 217;
constexpr int kGroundFossil = 218;
constexpr int kGroundDamp = 219;
constexpr int kBlockWeathered = 220;
constexpr int kBlockChipped = 221;
// Floor tops with the plain top's shape and details in their band.
constexpr int kTopFlowers = 226;
constexpr int kTopRoots = 227;

// Cells with no tile: open to drawing, and closed to it.
constexpr int kOpen = 256;
constexpr int kNoDraw = 257;

}  // namespace tiles
