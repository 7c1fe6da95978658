#pragma once

struct SplineInfoComponent;
class SceneObject;
class Spline;

/// Moves on by `speed * seconds`. Past the end of a closed path the distance goes back by one lap.
void AdvanceAlongPath(SplineInfoComponent& place, double speed, float seconds);

/// Puts the object that far along the path, facing the way it leads.
void PlaceOnPath(SceneObject& object, const Spline& path, float distance);
