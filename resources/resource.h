// Resource ids shared by pellwick.rc and the code.
#pragma once

#define VS_VERSION_INFO 1
