/*
 * Renders a touch event as one line of text: the name of its type, then the id and value of its
 * component, or an empty component field when there is none.
 */
#include "framework/host/touch_event.h"

#include "framework/core/string.h"

namespace vomel {
namespace {

String TypeName(TouchEvent::Type type) {
  // Indexed by the enum value, so the order must follow Type up to TYPE_CANCEL. TYPE_PINCH_START,
  // value 11, has no entry and prints as "NONE[11]".
  static constexpr const char* NAMES[] = {"TYPE_DOWN",      "TYPE_UP",        "TYPE_ENTER", "TYPE_LEAVE",
                                          "TYPE_MOVE",      "TYPE_CLICK",     "TYPE_LOST",  "TYPE_DRAG",
                                          "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
  if (type <= TouchEvent::TYPE_CANCEL) return NAMES[type];
  if (type == TouchEvent::TYPE_ON) return "TYPE_ON";
  return String("NONE[") + static_cast<int>(type) + "]";
}

}  // namespace

String TouchEvent::ToString() const {
  const String head = "TouchEvent:" + TypeName(type);
  if (!component) return head + ":component=";
  return head + " (" + component->id + "," + component->value + ")";
}

}  // namespace vomel
