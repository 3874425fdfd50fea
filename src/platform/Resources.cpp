#include "platform/Resources.h"

namespace platform {

std::string LoadString(unsigned) { return {}; }

}  // namespace platform
