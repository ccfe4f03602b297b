#pragma once

namespace Engine {

class Collider2D;

// Implemented by components that want the physics step's contact callbacks of the colliders on
// their own object. Trigger stay comes every fixed step after the enter step while the two overlap.
class ContactReceiver2D {
public:
    virtual ~ContactReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
};

}  // namespace Engine
