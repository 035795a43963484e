#pragma once
#include <string>

#include "tools/meshbake/ItemShapes.h"
#include "tools/meshbake/MeshKit.h"

// Pieces shared by the shape families, and the families themselves (one file each).
namespace ShapeParts {

// A flat disc centred at the origin, facing -z (toward the viewer), thickness along z.
MeshData FacingDisc(float radius, float thickness, int segments, glm::vec4 color);
// Raised pixel letters centred on the origin in the x-y plane, standing out toward -z.
MeshData PixelText(const std::string& text, float pixel, float depth, glm::vec4 color);
// A small leaf: a flattened, pointed ellipsoid along +x.
MeshData Leaf(float length, glm::vec4 color);
MeshData Stem(float radius, float height, glm::vec4 color);

}  // namespace ShapeParts

ItemShape Apple(const ShapeParams& p);
ItemShape Citrus(const ShapeParams& p);
ItemShape Pear(const ShapeParams& p);
ItemShape Cherries(const ShapeParams& p);
ItemShape Strawberry(const ShapeParams& p);
ItemShape Melon(const ShapeParams& p);
ItemShape Banana(const ShapeParams& p);
ItemShape Plum(const ShapeParams& p);
ItemShape Peach(const ShapeParams& p);
ItemShape Grapes(const ShapeParams& p);
ItemShape Tomato(const ShapeParams& p);
ItemShape Carrot(const ShapeParams& p);
ItemShape Pumpkin(const ShapeParams& p);
ItemShape Cheese(const ShapeParams& p);
ItemShape Egg(const ShapeParams& p);
ItemShape Mushroom(const ShapeParams& p);

ItemShape Star(const ShapeParams& p);
ItemShape Heart(const ShapeParams& p);
ItemShape Gem(const ShapeParams& p);
ItemShape Coin(const ShapeParams& p);
ItemShape Button(const ShapeParams& p);

ItemShape Donut(const ShapeParams& p);
ItemShape Candy(const ShapeParams& p);
ItemShape Lollipop(const ShapeParams& p);
ItemShape IceCream(const ShapeParams& p);
ItemShape Macaron(const ShapeParams& p);

ItemShape Dice(const ShapeParams& p);
ItemShape Block(const ShapeParams& p);
ItemShape ToyCar(const ShapeParams& p);
ItemShape PoolBall(const ShapeParams& p);
ItemShape BeachBall(const ShapeParams& p);
ItemShape TennisBall(const ShapeParams& p);
ItemShape Crayon(const ShapeParams& p);
ItemShape Duck(const ShapeParams& p);
ItemShape TrafficCone(const ShapeParams& p);
ItemShape Balloon(const ShapeParams& p);
ItemShape Present(const ShapeParams& p);
