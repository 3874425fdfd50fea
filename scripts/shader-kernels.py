#!/usr/bin/env python3
"""Assembles the pixel shaders of the "zq.filters" classes from the kernel
descriptions in resources/shaders and writes each one's byte code, as hex
text, into its class in resources/Bin/AS3/Classes/zq/filters (the line that
ends in "// kernel code"). The player's shader byte code is a list of
8-byte instructions after a header of parameters and images.

A kernel description, one statement a line ('#' starts a comment):

  kernel NAME                  the class it goes into
  in TYPE NAME [min=V] [max=V] [default=V]
                               a parameter (float, float2, float3, float4,
                               int); "in float2 _OutCoord" is the pixel's
                               place, filled in by the player
  image NAME                   a four-channel input image
  out float4 NAME              the result
  temp NAME...                 working registers, four channels each
  code                         the instructions follow

An instruction is OP DST SRC, where DST is REG.mask (channels in rgba order)
and SRC is REG.swizzle with as many channels; a register alone stands for
all its channels. Two-operand ops (add sub mul div min max pow mod atan2
step) work as DST = DST op SRC; the others as DST = op(SRC). Besides:
  set DST VALUE                DST's channels all become the number
  sample DST IMAGE COORD       the image's pixel nearest COORD (two channels)
  sample_linear DST IMAGE COORD  the same, interpolated

Usage: scripts/shader-kernels.py [--check] [--dump NAME]
  --check: write nothing; fail when a class's code differs from what its
           kernel gives.
  --dump NAME: print the kernel's bytes as hex and write nothing.
"""
import os
import re
import struct
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KERNELS = os.path.join(TOP, "resources", "shaders")
CLASSES = os.path.join(TOP, "resources", "Bin", "AS3", "Classes", "zq", "filters")
CODE_LINE = re.compile(r'^(\s*private static const CODE:String = ")([0-9a-f]*)(";\s*// kernel code)$', re.M)

TYPES = {"float": (0x01, 1), "float2": (0x02, 2), "float3": (0x03, 3), "float4": (0x04, 4), "int": (0x08, 1)}
CHANNELS = "rgba"

TWO_OPERAND = {"add": 0x01, "sub": 0x02, "mul": 0x03, "div": 0x05, "atan2": 0x06, "pow": 0x07, "mod": 0x08,
               "min": 0x09, "max": 0x0A, "step": 0x0B}
ONE_OPERAND = {"rcp": 0x04, "sin": 0x0C, "cos": 0x0D, "tan": 0x0E, "asin": 0x0F, "acos": 0x10, "atan": 0x11,
               "exp": 0x12, "sqrt": 0x16, "rsqrt": 0x17, "abs": 0x18, "sign": 0x19, "floor": 0x1A, "ceil": 0x1B,
               "fract": 0x1C, "mov": 0x1D}
OP_LOAD, OP_SAMPLE_NEAREST, OP_SAMPLE_LINEAR = 0x32, 0x30, 0x31
OP_META_KERNEL, OP_PARAMETER, OP_META_PARAMETER, OP_IMAGE, OP_NAME, OP_VERSION = 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5


class KernelError(Exception):
    pass


class Register:
    def __init__(self, index, width, is_int=False):
        self.index, self.width, self.is_int = index, width, is_int

    def code(self):
        return self.index | (0x8000 if self.is_int else 0)


def cstring(text):
    return text.encode("ascii") + b"\0"


def value_bytes(type_name, text):
    code, width = TYPES[type_name]
    parts = text.split(",")
    if len(parts) != width:
        raise KernelError(f"{type_name} takes {width} values, not {text}")
    if type_name == "int":
        return struct.pack("<h", int(parts[0]))
    return b"".join(struct.pack(">f", float(p)) for p in parts)


class Kernel:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.registers = {}
        self.images = {}
        self.header = b""
        self.code = b""
        self.next_float = 0
        self.next_int = 0
        self.has_output = False

    def fail(self, number, message):
        raise KernelError(f"{os.path.relpath(self.path, TOP)}:{number}: {message}")

    def register(self, name, width, is_int=False):
        if name in self.registers or name in self.images:
            raise KernelError(f"{name} is declared twice")
        if is_int:
            reg = Register(self.next_int, width, True)
            self.next_int += 1
        else:
            reg = Register(self.next_float, width)
            self.next_float += 1
        self.registers[name] = reg
        return reg

    def operand(self, text, as_destination):
        name, _, channels = text.partition(".")
        reg = self.registers.get(name)
        if reg is None:
            raise KernelError(f"no register {name}")
        if not channels:
            channels = CHANNELS[:reg.width]
        if any(c not in CHANNELS[:reg.width] for c in channels) or not 1 <= len(channels) <= 4:
            raise KernelError(f"bad channels .{channels} of {name}")
        if as_destination:
            if list(channels) != sorted(set(channels), key=CHANNELS.index):
                raise KernelError(f"destination channels .{channels} must be in rgba order")
            mask = 0
            for c in channels:
                mask |= 8 >> CHANNELS.index(c)
            return reg, mask, len(channels)
        swizzle = 0
        for i, c in enumerate(channels):
            swizzle |= CHANNELS.index(c) << (6 - 2 * i)
        return reg, swizzle, len(channels)

    def parameter(self, words, qualifier):
        if len(words) < 3 or words[1] not in TYPES:
            raise KernelError("expected: in|out TYPE NAME")
        type_name, name = words[1], words[2]
        code, width = TYPES[type_name]
        reg = self.register(name, width, type_name == "int")
        mask = 0
        for c in CHANNELS[:width]:
            mask |= 8 >> CHANNELS.index(c)
        self.header += bytes([OP_PARAMETER, qualifier, code]) + struct.pack("<H", reg.code())
        self.header += bytes([mask]) + cstring(name)
        for extra in words[3:]:
            key, _, value = extra.partition("=")
            keys = {"min": "minValue", "max": "maxValue", "default": "defaultValue"}
            if key not in keys or not value:
                raise KernelError(f"unknown parameter setting {extra}")
            self.header += bytes([OP_META_PARAMETER, code]) + cstring(keys[key]) + value_bytes(type_name, value)

    def instruction(self, words):
        op = words[0]
        if op == "set":
            if len(words) != 3:
                raise KernelError("expected: set DST VALUE")
            reg, mask, _ = self.operand(words[1], True)
            value = struct.pack("<i", int(words[2])) if reg.is_int else struct.pack(">f", float(words[2]))
            return bytes([OP_LOAD]) + struct.pack("<H", reg.code()) + bytes([mask << 4]) + value
        if op in ("sample", "sample_linear"):
            if len(words) != 4 or words[2] not in self.images:
                raise KernelError(f"expected: {op} DST IMAGE COORD")
            reg, mask, _ = self.operand(words[1], True)
            coord, swizzle, size = self.operand(words[3], False)
            if size != 2:
                raise KernelError("a sample's place has two channels")
            code = OP_SAMPLE_NEAREST if op == "sample" else OP_SAMPLE_LINEAR
            return (bytes([code]) + struct.pack("<H", reg.code()) + bytes([mask << 4 | 1]) +
                    struct.pack("<H", coord.code()) + bytes([swizzle, self.images[words[2]]]))
        code = TWO_OPERAND.get(op, ONE_OPERAND.get(op))
        if code is None:
            raise KernelError(f"unknown instruction {op}")
        if len(words) != 3:
            raise KernelError(f"expected: {op} DST SRC")
        dst, mask, dst_size = self.operand(words[1], True)
        src, swizzle, size = self.operand(words[2], False)
        if dst_size != size:
            raise KernelError(f"{words[1]} and {words[2]} differ in their number of channels")
        return (bytes([code]) + struct.pack("<H", dst.code()) + bytes([mask << 4 | (size - 1)]) +
                struct.pack("<H", src.code()) + bytes([swizzle, 0]))

    def assemble(self):
        in_code = False
        with open(self.path, encoding="ascii") as f:
            lines = f.read().split("\n")
        for number, line in enumerate(lines, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            try:
                if in_code:
                    self.code += self.instruction(words)
                elif words[0] == "kernel" and len(words) == 2 and self.name is None:
                    self.name = words[1]
                elif words[0] == "in":
                    self.parameter(words, 1)
                elif words[0] == "out":
                    if self.has_output or words[1:2] != ["float4"]:
                        raise KernelError("one output, float4")
                    self.parameter(words, 2)
                    self.has_output = True
                elif words[0] == "image" and len(words) == 2:
                    index = len(self.images)
                    self.images[words[1]] = index
                    self.header += bytes([OP_IMAGE, index, 4]) + cstring(words[1])
                elif words[0] == "temp" and len(words) > 1:
                    for name in words[1:]:
                        self.register(name, 4)
                elif words == ["code"]:
                    if self.name is None or not self.has_output or not self.images:
                        raise KernelError("a kernel names itself, an image and its output before its code")
                    in_code = True
                else:
                    raise KernelError(f"unknown statement {words[0]}")
            except (KernelError, ValueError) as error:
                self.fail(number, error)
        if not in_code or not self.code:
            self.fail(len(lines), "no code")
        start = bytes([OP_VERSION]) + struct.pack("<i", 1)
        start += bytes([OP_NAME]) + struct.pack("<H", len(self.name)) + self.name.encode("ascii")
        for key, value in (("namespace", "zq.filters"), ("vendor", "Pellwick")):
            start += bytes([OP_META_KERNEL, 0x0C]) + cstring(key) + cstring(value)
        start += bytes([OP_META_KERNEL, 0x08]) + cstring("version") + struct.pack("<h", 1)
        return start + self.header + self.code


def kernels():
    return sorted(os.path.join(KERNELS, f) for f in os.listdir(KERNELS) if f.endswith(".kernel"))


def main():
    arguments = sys.argv[1:]
    check = "--check" in arguments
    dump = arguments[arguments.index("--dump") + 1] if "--dump" in arguments[:-1] else None
    stale = []
    for path in kernels():
        kernel = Kernel(path)
        try:
            code = kernel.assemble().hex()
        except KernelError as error:
            sys.exit(str(error))
        if dump:
            if kernel.name == dump:
                print(code)
            continue
        target = os.path.join(CLASSES, kernel.name + ".as")
        if not os.path.exists(target):
            sys.exit(f"{os.path.relpath(path, TOP)}: no class {os.path.relpath(target, TOP)}")
        with open(target, newline="") as f:
            text = f.read()
        if len(CODE_LINE.findall(text)) != 1:
            sys.exit(f"{os.path.relpath(target, TOP)}: no single line ending in \"// kernel code\"")
        made = CODE_LINE.sub(lambda m: m.group(1) + code + m.group(3), text)
        if made == text:
            continue
        if check:
            stale.append(os.path.relpath(target, TOP))
            continue
        with open(target, "w", newline="") as f:
            f.write(made)
    if stale:
        sys.exit("not what resources/shaders gives (run scripts/shader-kernels.py): " + ", ".join(stale))


if __name__ == "__main__":
    main()
