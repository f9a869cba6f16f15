#pragma once

#include <span>
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class Body;
class HingeJoint;
class SpriteRenderer;

/// One link of a chain. It lies along its x axis, and is as long as its sprite is wide.
class ChainLink : public Component {
public:
    static void Describe(Schema<ChainLink>& schema);

    Handle<HingeJoint> hingeJoint;
    Handle<SpriteRenderer> sprite;
};

/// Where links of that length begin and end when they are laid along a path, cutting its corners. What is
/// left over at the end gets no link.
std::vector<Vec2> ChainJoints(std::span<const Vec2> path, float linkLength);

/// Builds a chain of hinged links between two bodies. The level does not know the links: its events call
/// `SetActive` when play begins, and `Reset` for a restart.
class ChainSpawner : public Component {
public:
    static void Describe(Schema<ChainSpawner>& schema);

    /// Adds a link between two points of the parent's space, hinged to the one before.
    void SpawnLink(Vec2 startPoint, Vec2 endPoint);
    /// Whether the links are simulated. At first they are not.
    void SetActive(bool active);
    /// Lays the links out as they were built, at rest and not simulated.
    void Reset();

    Template<ChainLink> linkPrefab;
    Handle<Body> startAnchoredObject;
    Handle<HingeJoint> endAnchoredObject;
    std::vector<Vec2> verts;  // the chain's path, in the parent's space

private:
    struct Link {
        Handle<Body> body;
        Vec2 start, end;
    };

    void OnLoaded() override;
    void OnStart() override;

    static void Lay(const Link& link);

    float spriteWidth = 0;
    std::vector<Link> links;
};
