// The scenery objects as simple recognisable shapes, coloured like their
// pictures in the sprite sheet, turned to the side they face.
#pragma once
#include "render3d/model_mesh.h"
#include "render3d/piece_shapes.h"

bool IsSceneryKind(PieceKind kind);
// In the one cell's own space (0..1 east and south, y up).
ModelMesh BuildSceneryModel(const PieceShape& shape);
