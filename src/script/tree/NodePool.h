// Memory for syntax-tree nodes: a parse makes and frees hundreds of thousands
// of small nodes, so they come from the small-object pool.
#pragma once

#include "common/SmallObjectPool.h"

namespace script {

using PooledNode = common::PooledObject;

}  // namespace script
