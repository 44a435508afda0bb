#pragma once
// A marker component that does nothing; scenes may carry it.
#include "engine/scene/component.h"

namespace brassmoor {

class TestCompression : public engine::Component {};

}  // namespace brassmoor
