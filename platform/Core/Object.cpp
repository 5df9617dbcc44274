/*
 * Ties an object's lifetime to the flag its handles share, and forwards destruction requests to
 * the world.
 */
#include "platform/Core/Object.h"

#include "platform/Core/World.h"

namespace Platform {

Object::Object() : m_Life(std::make_shared<LifeFlag>()) {}

Object::~Object()
{
    m_Life->Alive = false;
}

void Object::Destroy(Object* object)
{
    if (object && object->IsAlive())
        World::Current().RequestDestroy(*object);
}

}  // namespace Platform
