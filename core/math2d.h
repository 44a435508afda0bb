#pragma once
// Small 2D geometry: turning vectors, random directions, cones, means and a
// line-of-sight test against the "Background" layer. Angles are in degrees.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"

namespace brassmoor {

class Math2d {
 public:
  Math2d() = delete;

  // `vec` turned counter-clockwise by `degree`.
  static glm::vec2 RotateVector(glm::vec2 vec, float degree);
  static void RotateVector(glm::vec2* vec, float degree);
  // The unit vector at an angle drawn uniformly from degMin to degMax (both
  // included), counter-clockwise from the x axis.
  static glm::vec2 RandomUnitVector(float degMin, float degMax);
  // Within coneRadius of the cone's tip and at most coneAngle / 2 off its normal.
  static bool ObjectInCone(glm::vec2 objectPosition, glm::vec2 conePosition, glm::vec2 coneNormal, float coneRadius,
                           float coneAngle);
  // The mean of the objects' world x and y; (0, 0) for none.
  static glm::vec2 GeometricMean(const std::vector<engine::GameObject*>& gameObjects);
  // True when the line from origin toward target, over min(distance, maxDistance),
  // crosses no 2D collider of the "Background" layer.
  static bool CanSeePosition(float distance, float maxDistance, glm::vec2 originPostion, glm::vec2 targetPosition);
  // Maps index from the first range onto the second; an index outside the first
  // range gives range2Start with an error line "Index must be between the 1st range."
  static float ConvertToRange(float range1Start, float range1End, float range2Start, float range2End, float index);
};

}  // namespace brassmoor
