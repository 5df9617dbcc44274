#pragma once
// One painter per kind of place a background shows. Each draws the whole picture in the kit's
// light; `variant` picks between versions of one place (two shop streets, two gates).

#include "tools/arttool/SceneKit.h"

#include <functional>
#include <string>

namespace ArtTool {

using PlacePainter = std::function<void(SceneKit& kit, int variant, const std::string& board)>;

/// The painter of place `name` (classroom, corridor, ...); throws std::invalid_argument for an unknown one.
const PlacePainter& FindPlace(const std::string& name);

// Indoor places.
void PaintClassroom(SceneKit& kit, int variant, const std::string& board);
void PaintCorridor(SceneKit& kit, int variant, const std::string& board);
void PaintCanteen(SceneKit& kit, int variant, const std::string& board);
void PaintStairwell(SceneKit& kit, int variant, const std::string& board);
void PaintNoodleShop(SceneKit& kit, int variant, const std::string& board);
void PaintBedroom(SceneKit& kit, int variant, const std::string& board);
void PaintLivingRoom(SceneKit& kit, int variant, const std::string& board);
void PaintCinema(SceneKit& kit, int variant, const std::string& board);
void PaintMall(SceneKit& kit, int variant, const std::string& board);
void PaintOffice(SceneKit& kit, int variant, const std::string& board);

// Outdoor places.
void PaintSky(SceneKit& kit, int variant, const std::string& board);
void PaintSchoolGate(SceneKit& kit, int variant, const std::string& board);
void PaintStreet(SceneKit& kit, int variant, const std::string& board);
void PaintBusStop(SceneKit& kit, int variant, const std::string& board);
void PaintCityWall(SceneKit& kit, int variant, const std::string& board);
void PaintObservatory(SceneKit& kit, int variant, const std::string& board);

// Small pieces several places share.
/// A person seen from afar: a coloured silhouette standing with its feet at (u, v), `height` of the picture tall.
void PaintPasserby(SceneKit& kit, float u, float v, float height, const Colour& clothes);
/// A tree with a round crown whose trunk stands at (u, v), `height` tall.
void PaintTree(SceneKit& kit, float u, float v, float height);

}  // namespace ArtTool
