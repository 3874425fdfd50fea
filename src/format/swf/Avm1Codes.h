// AVM1 action codes and Push value types the writer emits.
#pragma once

namespace avm1 {

enum ActionCode : int {
    kActionSetVariable = 0x1D,
    kActionConstantPool = 0x88,
    kActionSetTarget = 0x8B,
    kActionPush = 0x96,
    kActionGetUrl2 = 0x9A,
};

enum PushType : int {
    kPushString = 0,
    kPushFloat = 1,
    kPushNull = 2,
    kPushUndefined = 3,
    kPushBoolean = 5,
    kPushDouble = 6,
    kPushInteger = 7,
    kPushConstant8 = 8,
};

}  // namespace avm1
