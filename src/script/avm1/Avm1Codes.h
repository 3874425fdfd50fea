// AVM1 action codes the script generator writes.
#pragma once

namespace avm1code {

// Names the AVM1 action codes as constants, which the generator passes to the calls that write
// actions. The enum is unscoped over int, so a code can be returned or passed as a plain int, as
// CompoundAction does. The rows do not follow numeric order throughout (0x34 comes after 0x37), so
// look for a value in the whole list before adding one.
enum : int {
    kNextFrame = 0x04, kPrevFrame = 0x05, kPlay = 0x06, kStop = 0x07, kToggleQuality = 0x08,
    kStopSounds = 0x09, kAdd = 0x0A, kSubtract = 0x0B, kMultiply = 0x0C, kDivide = 0x0D, kNot = 0x12,
    kStringLength = 0x14, kStringExtract = 0x15, kPop = 0x17, kToInteger = 0x18, kGetVariable = 0x1C, kSetVariable = 0x1D, kSetTarget2 = 0x20, kStringAdd = 0x21, kGetProperty = 0x22,
    kSetProperty = 0x23, kCloneSprite = 0x24, kRemoveSprite = 0x25, kTrace = 0x26, kStartDrag = 0x27, kEndDrag = 0x28, kThrow = 0x2A, kRandomNumber = 0x30, kMbStringLength = 0x31,
    kCharToAscii = 0x32, kAsciiToChar = 0x33, kMbStringExtract = 0x35, kMbCharToAscii = 0x36, kMbAsciiToChar = 0x37,
    kGetTime = 0x34, kDelete = 0x3A, kDelete2 = 0x3B, kDefineLocal = 0x3C, kCallFunction = 0x3D,
    kReturn = 0x3E, kModulo = 0x3F, kNewObject = 0x40, kDefineLocal2 = 0x41, kInitArray = 0x42,
    kInitObject = 0x43, kTypeOf = 0x44, kTargetPath = 0x45, kEnumerate = 0x46, kAdd2 = 0x47, kLess2 = 0x48,
    kEquals2 = 0x49, kToNumber = 0x4A, kToString = 0x4B, kPushDuplicate = 0x4C, kStackSwap = 0x4D, kGetMember = 0x4E, kSetMember = 0x4F,
    kIncrement = 0x50, kDecrement = 0x51, kCallMethod = 0x52, kNewMethod = 0x53, kInstanceOf = 0x54,
    kEnumerate2 = 0x55, kBitAnd = 0x60, kBitOr = 0x61, kBitXor = 0x62, kBitLShift = 0x63,
    kBitRShift = 0x64, kBitURShift = 0x65, kStrictEquals = 0x66, kGreater = 0x67,
    // In the action format, codes from 0x80 up are followed by a 16-bit length, then that many
    // data bytes; lower codes are one byte alone.
    kGotoFrame = 0x81, kGetUrl = 0x83, kStoreRegister = 0x87, kSetTarget = 0x8B, kTry = 0x8F,
    kWith = 0x94, kPush = 0x96, kJump = 0x99, kGetUrl2 = 0x9A, kDefineFunction = 0x9B, kIf = 0x9D,
    kWaitForFrame = 0x8A, kGotoLabel = 0x8C, kWaitForFrame2 = 0x8D, kCall = 0x9E, kGotoFrame2 = 0x9F,
};

}  // namespace avm1code
