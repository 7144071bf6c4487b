"""Makes the odd pictures, converts each with quorvex-cli and sorts the outcomes.
   measure.py CLI WORK"""
import math
import os
import struct
import subprocess
import sys

from PIL import Image, ImageFile

cli, work = sys.argv[1], sys.argv[2]
inputs = os.path.join(work, "in")
outputs = os.path.join(work, "out")
references = os.path.join(work, "ref")
for folder in (inputs, outputs, references):
    os.makedirs(folder, exist_ok=True)
source = os.path.join(work, "source.png")


def run(*args):
    return subprocess.run(args, capture_output=True, text=True)


def magick(*args):
    result = run("convert", *args)
    if result.returncode != 0:
        raise RuntimeError(result.stderr)


magick("-size", "96x64", "gradient:red-blue", "-swirl", "120", "(", "+clone", "-modulate", "60,100,40",
       ")", "+append", "-resize", "96x64!", "+repage", "-depth", "8", source)


def path(name):
    return os.path.join(inputs, name)


def write(name, data):
    with open(path(name), "wb") as file:
        file.write(data)


def cut(name, of, fraction):
    with open(path(of), "rb") as file:
        data = file.read()
    write(name, data[: int(len(data) * fraction)])


def bmp(name, width, height, bits, pixels, header_extra=b"", palette=b"", compression=0, header_size=40):
    """A Windows bitmap from its parts: the info header, masks or palette, pixel rows."""
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       len(palette) // 4, 0) + header_extra
    offset = 14 + len(info) + len(palette)
    write(name, b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels)


# --- BMP
magick(source, "-colors", "252", "-type", "palette", "BMP2:" + path("os2-252.bmp"))
magick(source, "-type", "palette", "-colors", "200", "-compress", "RLE", "BMP3:" + path("rle8.bmp"))
magick(source, "-define", "bmp:subtype=ARGB4444", "-alpha", "set", "-channel", "A", "-fx", "i/w", "+channel",
       path("argb4444.bmp"))
magick(source, "-define", "bmp:subtype=RGB565", path("rgb565.bmp"))
magick(source, "-alpha", "set", "-channel", "A", "-fx", "j/h", "+channel", "BMP:" + path("v5-alpha.bmp"))
rows = b""
for y in range(63, -1, -1):
    for x in range(96):
        r, g, b = x * 2047 // 95, y * 2047 // 63, (x + y) * 1023 // 158
        rows += struct.pack("<I", r << 21 | g << 10 | b)
bmp("bitfields-11-11-10.bmp", 96, 64, 32, rows, struct.pack("<III", 0xFFE00000, 0x001FFC00, 0x000003FF),
    compression=3)
grey = b"".join(bytes((i, i, i, 0)) for i in range(16))
rle4 = b""
for y in range(64):
    rle4 += bytes((96, (y % 16) << 4 | (15 - y % 16)))  # a run over the whole row
    rle4 += bytes((8, 0x12)) if y == 10 else b""         # a run past the row's end
    rle4 += b"\x00\x00"
rle4 += b"\x00\x01"
bmp("rle4-overflow.bmp", 96, 64, 4, rle4, palette=grey, compression=2)
magick(source, "-type", "palette", "BMP3:" + path("whole8.bmp"))
cut("truncated.bmp", "whole8.bmp", 0.6)
bmp("index-past-palette.bmp", 4, 2, 8, bytes([0, 1, 2, 200]) * 2, palette=grey[:12])
bmp("bad-rle.bmp", 4, 2, 8, b"\x00\x05\x01", palette=grey, compression=1)
# --- TIFF
for name, options in [
    ("strips16.tif", ["-depth", "16", "-define", "tiff:rows-per-strip=8"]),
    ("tiles16.tif", ["-depth", "16", "-define", "tiff:tile-geometry=16x16"]),
    ("planes16.tif", ["-depth", "16", "-interlace", "plane"]),
    ("lab8.tif", ["-depth", "8", "-colorspace", "Lab"]),
    ("lab16.tif", ["-depth", "16", "-colorspace", "Lab"]),
    ("cmyk8.tif", ["-colorspace", "CMYK", "-depth", "8"]),
    ("cmyk16.tif", ["-colorspace", "CMYK", "-depth", "16"]),
    ("signed-grey.tif", ["-colorspace", "gray", "-depth", "16", "-define", "quantum:format=signed"]),
    ("lzw.tif", ["-compress", "LZW", "-define", "tiff:rows-per-strip=8"]),
]:
    magick(source, *options, path(name))
with open(path("lzw.tif"), "rb") as file:
    data = bytearray(file.read())
quarter = len(data) // 4
data[quarter : 2 * quarter] = b"\xff" * quarter
write("garbled.tif", bytes(data))
# --- GIF
magick(source, "-colors", "64", path("still.gif"))
with open(path("still.gif"), "rb") as file:
    gif = file.read()
write("trailing-comment.gif", gif[:-1] + b"!\xfe\x05hello\x00;")
separator = gif.index(b",", 13 + 3 * (2 << (gif[10] & 7)))
magick("-delay", "10", source, "(", source, "-flop", ")", "-colors", "64", path("two-frames.gif"))
with open(path("two-frames.gif"), "rb") as file:
    animation = file.read()
second = animation.index(b"\x21\xf9", animation.index(b",") + 10)  # the second frame's control block
write("junk-between-frames.gif", animation[:second] + b"JUNK\x01\x02" + animation[second:])
write("screen-width-0.gif", gif[:6] + b"\x00\x00" + gif[8:])
write("lzw-code-size-12.gif", gif[: separator + 10] + b"\x0c" + gif[separator + 11 :])
table = 3 * (2 << (gif[10] & 7))
write("no-colour-table.gif", gif[:10] + bytes([gif[10] & 0x7F]) + gif[11:13] + gif[13 + table :])
# --- PNG
magick(source, "-depth", "16", "PNG48:" + path("rgb16.png"))
magick(source, "-colors", "40", "PNG8:" + path("palette.png"))
magick(source, "-interlace", "PNG", path("interlaced.png"))
magick(source, "-colorspace", "gray", "-depth", "4", "-define", "png:color-type=0", path("grey4.png"))
magick(source, "-define", "png:compression-level=0", path("stored.png"))
cut("truncated.png", "stored.png", 0.5)
# --- JPEG
magick(source, "-quality", "95", path("whole.jpg"))
cut("truncated.jpg", "whole.jpg", 0.7)
write("text-named.jpg", b"this is no JPEG at all\n")
# --- HEIF and AVIF
for name, options, of in [
    ("photo.heic", [], source),
    ("photo.avif", ["-A"], source),
    ("alpha.heic", [], path("v5-alpha.bmp").replace(".bmp", ".png")),
    ("ten-bits.heic", ["-b", "10"], os.path.join(work, "deep.png")),
]:
    if of.endswith("v5-alpha.png"):
        magick(source, "-alpha", "set", "-channel", "A", "-fx", "j/h", "+channel", of)
    if of.endswith("deep.png"):
        magick(source, "-depth", "16", of)
    result = run("heif-enc", *options, "-q", "90", of, "-o", path(name))
    if result.returncode != 0:
        raise RuntimeError(result.stderr)
cut("truncated.heic", "photo.heic", 0.5)


def references_of(name):
    """The renderings on white of every reader that reads the file: libheif's own heif-convert
    for HEIF and AVIF, ImageMagick, Pillow (which also shows what a cut file holds)."""
    found = []
    if name.endswith((".heic", ".avif")):
        decoded = os.path.join(references, name + ".heif-convert.png")
        if run("heif-convert", path(name), decoded).returncode == 0:
            target = os.path.join(references, name + ".libheif.png")
            if run("convert", decoded, "-background", "white", "-flatten", "-depth", "8", target).returncode == 0:
                found.append((target, "libheif"))
    target = os.path.join(references, name + ".magick.png")
    result = run("convert", path(name) + "[0]", "-background", "white", "-flatten", "-colorspace", "sRGB",
                 "-depth", "8", target)
    if result.returncode == 0 and os.path.exists(target):
        found.append((target, "ImageMagick"))
    try:
        ImageFile.LOAD_TRUNCATED_IMAGES = True
        picture = Image.open(path(name)).convert("RGBA")
        white = Image.new("RGBA", picture.size, (255, 255, 255, 255))
        target = os.path.join(references, name + ".pillow.png")
        Image.alpha_composite(white, picture).convert("RGB").save(target)
        found.append((target, "Pillow"))
    except Exception:
        pass
    computed = bitfields_rendering(name)
    if computed:
        found.append((computed, "the masks' definition"))
    return found


def bitfields_rendering(name):
    """A 16- or 32-bit bitmap with colour masks drawn by the masks' own definition: each channel
    scaled from its width to 0..255, alpha composed on white (ImageMagick shifts 4-bit channels
    instead, so that 15 shows as 240)."""
    with open(path(name), "rb") as file:
        data = file.read()
    if not name.endswith(".bmp") or len(data) < 70:
        return None
    offset, header = struct.unpack_from("<II", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if compression != 3 or bits not in (16, 32) or header < 56:
        return None
    masks = struct.unpack_from("<IIII", data, 54)
    stride = (width * bits // 8 + 3) & ~3
    picture = Image.new("RGB", (width, abs(height)))
    for y in range(abs(height)):
        row = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        for x in range(width):
            value = struct.unpack_from("<H" if bits == 16 else "<I", data, row + x * bits // 8)[0]
            channels = []
            for mask in masks:
                if mask == 0:
                    channels.append(255)
                    continue
                shift = (mask & -mask).bit_length() - 1
                top = mask >> shift
                channels.append(round(((value & mask) >> shift) * 255 / top))
            r, g, b, a = channels
            picture.putpixel((x, y), tuple(round((c * a + 255 * (255 - a)) / 255) for c in (r, g, b)))
    target = os.path.join(references, name + ".masks.png")
    picture.save(target)
    return target


def psnr(a, b):
    first = Image.open(a).convert("RGB")
    second = Image.open(b).convert("RGB")
    if first.size != second.size:
        return None
    total = 0
    for p, q in zip(first.getdata(), second.getdata()):
        total += sum((x - y) ** 2 for x, y in zip(p, q))
    mean = total / (first.size[0] * first.size[1] * 3)
    return 99.0 if mean == 0 else 10 * math.log10(255 * 255 / mean)


rows = []
counts = {"wrong in silence": 0}
for name in sorted(os.listdir(inputs)):
    if name in ("whole8.bmp", "lzw.tif", "stored.png", "whole.jpg", "still.gif", "two-frames.gif"):
        continue  # the intact files the damaged ones are cut from
    found = references_of(name)
    size = Image.open(found[0][0]).size if found else (96, 64)
    folder = os.path.join(outputs, name)  # one each: truncated.png and truncated.bmp both make truncated.jpg
    result = run(cli, "convert", "--language", "English", "--fit", "stretch", "--quality", "100", "--size", "%dx%d" % size, "--out", folder,
                 path(name))
    message = result.stderr.strip().replace(path(name), name).replace("quorvex-cli convert: ", "")
    names_file = path(name) in result.stderr
    stem, extension = os.path.splitext(name)
    output = os.path.join(folder, stem + (".gif" if extension == ".gif" else ".jpg"))
    figure, by = None, None
    if result.returncode == 0 and os.path.exists(output):
        for ref, reader in found:
            value = psnr(output, ref)
            if value is not None and (figure is None or value > figure):
                figure, by = value, reader
    if result.returncode != 0:
        outcome = "refused with a message" if names_file else "refused without the file's name"
    elif figure is not None and figure >= 35 and not message:
        outcome = "same as %s" % by
    elif message and names_file:
        outcome = "converted with a warning"
    elif not found:
        outcome = "converted, no reader to compare"
    else:
        outcome = "wrong in silence"
    counts[outcome] = counts.get(outcome, 0) + 1
    rows.append("| %s | %s | %s | %s |" % (name, "%.1f" % figure if figure is not None else "—", outcome,
                                           message.replace("\n", " ")[:110] or ""))

report = ["# Odd pictures", "", "| file | PSNR dB (best of the readers) | outcome | message |", "|---|---|---|---|"] + rows + [
    "", "| outcome | files |", "|---|---|"] + ["| %s | %d |" % item for item in sorted(counts.items())]
text = "\n".join(report) + "\n"
with open(os.path.join(work, "results.md"), "w") as file:
    file.write(text)
print(text)
