// Token codes of the script lexer. A single character below 128 stands for
// itself; the codes from 128 up are the lexer's own.
#pragma once

namespace tok {

enum : int {
    End = 128,
    Integer = 129,  // decimal, octal or hex up to 256, and character constants
    Float = 130,
    String = 131,
    Identifier = 132,
    Break = 133,
    Continue = 134,
    Delete = 135,
    Else = 136,
    For = 137,
    Function = 138,
    If = 139,
    In = 140,
    New = 141,
    Return = 142,
    Typeof = 144,
    Var = 145,
    Void = 146,
    While = 147,
    With = 148,
    Case = 149,
    Catch = 150,
    Class = 151,
    Const = 152,
    Debugger = 153,
    Default = 154,
    Do = 155,
    Enum = 156,
    Export = 157,
    Extends = 158,
    Finally = 159,
    Import = 160,
    Switch = 162,
    Throw = 163,
    Try = 164,
    Null = 165,
    True = 166,
    False = 167,
    Equal = 168,         // ==
    NotEqual = 169,      // !=
    LessEqual = 170,     // <=
    GreaterEqual = 171,  // >=
    AndAnd = 172,
    OrOr = 173,
    PlusPlus = 174,
    MinusMinus = 175,
    StarAssign = 176,
    SlashAssign = 177,
    PercentAssign = 178,
    PlusAssign = 179,
    MinusAssign = 180,
    AndAssign = 181,
    XorAssign = 182,
    OrAssign = 183,
    ShiftLeftAssign = 184,
    ShiftLeft = 185,
    ShiftRight = 186,
    ShiftRightUnsigned = 187,
    ShiftRightAssign = 188,
    ShiftRightUnsignedAssign = 189,
    StrictEqual = 190,     // ===
    StrictNotEqual = 191,  // !==
    On = 192,
    TellTarget = 193,
    // Button events.
    Press = 194,
    Release = 195,
    ReleaseOutside = 196,
    RollOver = 197,
    RollOut = 198,
    DragOver = 199,
    DragOut = 200,
    // Movie-clip properties.
    PropX = 201,
    PropY = 202,
    PropXScale = 203,
    PropYScale = 204,
    PropCurrentFrame = 205,
    PropTotalFrames = 206,
    PropAlpha = 207,
    PropVisible = 208,
    PropWidth = 209,
    PropHeight = 210,
    PropRotation = 211,
    PropTarget = 212,
    PropFramesLoaded = 213,
    PropName = 214,
    PropDropTarget = 215,
    PropUrl = 216,
    PropHighQuality = 217,
    PropFocusRect = 218,
    PropSoundBufTime = 219,
    Level = 220,  // an identifier beginning with "_level"
    PropQuality = 221,
    PropXMouse = 222,
    PropYMouse = 223,
    OnClipEvent = 224,
    // Clip events.
    Load = 225,
    Unload = 226,
    EnterFrame = 227,
    MouseMove = 228,
    MouseDown = 229,
    MouseUp = 230,
    KeyDown = 231,
    KeyUp = 232,
    Data = 233,
    Undefined = 234,
    Scroll = 235,
    MaxScroll = 236,
    Initialize = 237,
    KeyPress = 238,
    Include = 239,    // #include
    Malformed = 240,  // unknown directive, or ".." / "..." in the wrong place
    InitClip = 241,   // #initclip
    EndInitClip = 242,
    Construct = 243,
    NaN = 244,
    Package = 246,
    Implements = 247,
    BigInteger = 248,  // octal or hex constant above 256
    Is = 249,
    Each = 250,
    As = 251,
    Descendants = 252,  // ..
    Rest = 253,         // ...
    Interface = 254,
    Use = 255,
    Namespace = 256,
    Infinity = 257,
    // The operator of `a instanceof b`. The word lexes as an identifier (it
    // stays usable as a name); the expression parser gives it this code.
    InstanceOf = 258,
};

}  // namespace tok
