// Resource ids shared by pellwick.rc and the code.
#pragma once

#define VS_VERSION_INFO 1

// String table.
#define IDS_PRODUCT_NAME 1
#define IDS_FILE_NOT_FOUND 2009
#define IDS_COULD_NOT_OPEN_FILE 2038
#define IDS_COPIED_TO_CLIPBOARD 3096
