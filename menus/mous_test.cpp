/*
 * Writes events to the log with the object's name: the pointer lines only while the debug flag is
 * set, the enable and disable lines unconditionally, as errors.
 */
#include "menus/mous_test.h"

#include "core/data.h"
#include "engine/app/log.h"

namespace brassmoor {

void MousTest::OnPointerDown() {
  if (Data::isDebug) engine::Log::Info(gameObject().name + " mouse down ");
}

void MousTest::OnPointerUp() {
  if (Data::isDebug) engine::Log::Info(gameObject().name + " mouse up ");
}

void EnableLogProbe::OnEnable() { engine::Log::Error(gameObject().name + " onENABLE "); }
void EnableLogProbe::OnDisable() { engine::Log::Error(gameObject().name + " onDISABLE "); }

}  // namespace brassmoor
