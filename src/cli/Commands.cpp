#include "cli/Commands.h"

#include "cli/ConvertCommand.h"
#include "cli/ExportTemplateCommands.h"
#include "cli/GifCommands.h"
#include "cli/VideoGifCommand.h"
#include "convert/ConversionSettings.h"

namespace {

const CliCommand kCommands[] = {
    {"convert",
     "--size WxH [--fit stretch|fit|crop] [--anchor top-left|top-right|bottom-left|bottom-right|centre] "
     "[--quality 1-100] [--max-kb N] [--no-auto-orient] [--classic] [--jobs N] [--keep-going] [--quiet] "
     "[--language NAME|FILE] --out DIR FILE...",
     "Converts pictures as the window's page 4 does. Still pictures (JPEG .jpg .jpeg .jpe, BMP .bmp,\n"
     "PNG .png, WebP .webp, TIFF .tif .tiff, HEIF .heic .heif, AVIF .avif; transparent parts on\n"
     "white) become JPEG files of the target size named after them in DIR (an existing file of that name is replaced); "
     "GIF files\n"
     "(.gif) become endlessly looping animated GIFs of the target size, every frame composed as a\n"
     "viewer shows it (on white) and fitted the same way, each keeping its delay; files with other\n"
     "extensions are left out, and so are videos (.avi, .mp4, .mov, .3gp, .mkv, .webm), which the\n"
     "window hands to its video dialog: video-gif makes GIFs of them. --fit: stretch (proportions\n"
     "not kept), fit (proportions kept, the output takes the scaled size) or crop (scaled to cover\n"
     "the size, the rest cut away, keeping --anchor). --size: each side 1 to {max-side} pixels.\n"
     "Defaults as the program starts: --fit crop --anchor centre --quality 80.\n"
     "Pictures are scaled with a Lanczos filter (a large JPEG is first decoded at a half, a quarter or\n"
     "an eighth of its size when that still leaves twice the pixels needed), JPEG files of quality 90\n"
     "and above keep full colour resolution (4:4:4, else 4:2:0), and each GIF frame gets a palette of\n"
     "its own and is written only where it changed. --classic makes the pictures of the first\n"
     "versions instead, byte for byte: nearest pixel, 4:2:0 at every quality, whole GIF frames with\n"
     "octree palettes between the 20 static colours.\n"
     "Photographs are first turned upright as their file says (the way the camera was held: the EXIF\n"
     "orientation of JPEG and WebP, PNG's eXIf, TIFF's Orientation tag, HEIF's rotation and mirror),\n"
     "unless --no-auto-orient. A file read with a warning (a JPEG that ends early converts with the\n"
     "rest grey) is named on standard error with the reason and counted in the summary. --max-kb N: each JPEG output "
     "takes the highest quality, up\n"
     "to --quality, whose file is at most N KB (1024 bytes); one that does not fit even at quality 1\n"
     "is written at quality 1, and the summary counts such outputs and the GIF outputs over N KB.\n"
     "DIR and its parents are made when missing. No output replaces one of the FILEs or a file written\n"
     "earlier in the run: it takes the first free name instead, \"name (2).jpg\", \"name (3).jpg\"...\n"
     "Prints the lines of each entry in the order of the FILEs, then a summary, which counts such\n"
     "outputs; on a terminal a line below them shows the entry begun last. --quiet: nothing but errors.\n"
     "--jobs N converts N entries at a time (default: one per processor core); the files and the lines\n"
     "are the same for every N. An error stops the run: no entry starts after it, those under way\n"
     "finish, and standard error names the failing entry and every entry not converted; exit status 1.\n"
     "--keep-going: a failing entry is reported on standard error and skipped, the others are\n"
     "converted; the exit status is 1 when any failed.\n"
     "--language: the language of the report, the program's messages and its own texts alike: NAME for\n"
     "the program's Lang/NAME.ini (the user's, else the shipped one), or the path of a language file;\n"
     "\"default\" or \"Russian\" for the built-in Russian texts. Without it English (Lang/English.ini;\n"
     "the built-in texts when the program has none). The report's own texts are keys of section CLI\n"
     "of a language file: Summary, Failed, Skipped, Stopped, NotConverted, GifFrames. Error messages\n"
     "are in English.",
     runConvert},
    {"video-gif",
     "--size WxH [--fit stretch|fit|crop] [--anchor top-left|top-right|bottom-left|bottom-right|centre] "
     "--every K [--from F] [--to T] [--reverse] --delay N [--classic] [--quiet] [--language NAME|FILE] "
     "--out DIR FILE...",
     "Makes an endlessly looping animated GIF of every K-th frame of each video, as the video dialog\n"
     "adds a range's every k-th frame and creates its GIF: frames F, F+K, F+2K... up to T (frame 0\n"
     "is the first; by default from 0 to the last frame; a T beyond the video is its last frame),\n"
     "or with --reverse T, T-K, T-2K... down to F. Each frame is fitted to the target size as\n"
     "convert fits a picture (--fit, --anchor, the same defaults: crop, centre; --classic as there),\n"
     "reduced to 256 colours with dithering and shown for N hundredths of a second (1..9999).\n"
     "Writes DIR/<name>.gif\n"
     "for FILE <name>.<extension>; DIR and its parents are made when missing; a GIF never replaces one\n"
     "of the FILEs or a GIF written earlier in the run (\"a.avi\" and \"a.mp4\" give a.gif and\n"
     "\"a (2).gif\"). Plays what FFmpeg plays, AVI and phones' videos alike. A video that cannot be\n"
     "opened, or has no frame in the range, is reported and the others are still made; the exit\n"
     "status is then 1. Prints each video, the GIF written of it and a summary; --quiet: nothing but\n"
     "errors. --language as for convert: the report is in English unless it names another language\n"
     "(its summary is the key VideoSummary of section CLI). --size: each side 1 to {max-side} pixels.",
     runVideoGif},
    {"gif-info", "FILE",
     "Describes a GIF file: its version, logical screen, colour table, loop count, and every frame\n"
     "with its place, size, colour table, extensions and delay.",
     runGifInfo},
    {"gif-frames", "FILE DIR",
     "Draws each frame of a GIF alone on white at the logical screen's size and writes it as\n"
     "DIR/frame-000.png, DIR/frame-001.png, ...",
     runGifFrames},
    {"make-gif", "[--delay N] [--classic] OUT.gif PICTURES...",
     "Builds an endlessly looping animated GIF from pictures (JPEG, BMP, PNG, GIF), one frame each,\n"
     "the way the program builds its GIFs: each frame drawn over the ones before it at the top-left\n"
     "corner, only the part that changed written, with a palette of its own and dithering.\n"
     "--classic: every frame whole, 256 colours of an octree between the 20 static colours, as the\n"
     "first versions wrote them. --delay: hundredths of a second per frame (default 20).",
     runMakeGif},
    {"export-language", "[--name TEXT] FILE",
     "Writes the language template of every window (main window, About window, crop dialog, video\n"
     "dialog, progress window), the message table and the report texts of quorvex-cli (section CLI)\n"
     "into FILE, in the built-in Russian texts: the starting point of a translation, read back from\n"
     "the program's Lang/. Keys already in FILE get their values replaced where they stand, other\n"
     "keys and sections stay. A new FILE is written in UTF-8; a FILE in code page 1251 stays in it.\n"
     "--name also sets the caption of the language in the language menu (GENERAL/Name). Exits with 1\n"
     "when FILE cannot be written.\n"
     "In the program, Ctrl+Shift+L in the main window writes the windows' templates and the message\n"
     "table, with the texts the windows show at that moment, into the user's copy of the current\n"
     "language's file (Lang/<Language>.ini).\n"
     "The windows are built by the program quorvex beside quorvex-cli (quorvex --export-language\n"
     "FILE [--name TEXT]), on the offscreen platform: no display is needed.",
     runExportLanguage},
    {"export-skin", "[--name TEXT] FILE",
     "Writes the skin template of every window (main window, About window, crop dialog, video\n"
     "dialog, progress window) into FILE, in the built-in look: the position and size of every\n"
     "control, the colours and fonts of labels, tab sheets and group boxes, and whether each image is\n"
     "transparent. It is the starting point of a skin, read back from the program's Skins/. Keys\n"
     "already in FILE get their values replaced where they stand, other keys and sections stay; as\n"
     "no picture is ever written, the pictures a skin names are kept. --name also sets the caption\n"
     "of the skin in the skin menu (GENERAL/Name). Exits with 1 when FILE cannot be written.\n"
     "In the program, Ctrl+Shift+S in the main window writes the same template, with the look the\n"
     "windows have at that moment, into the user's copy of the current skin's file (Skins/<Skin>.ini).\n"
     "The windows are built by the program quorvex beside quorvex-cli (quorvex --export-skin FILE\n"
     "[--name TEXT]), on the offscreen platform: no display is needed.",
     runExportSkin},
};

} // namespace

std::span<const CliCommand> cliCommands()
{
    return kCommands;
}

const CliCommand *findCliCommand(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

namespace {

// The command's description as --help prints it, with the size limit filled in.
QString description(const CliCommand &command)
{
    return QString::fromUtf8(command.description).replace(QLatin1String("{max-side}"), QString::number(kMaxTargetSide));
}

void printExitStatus(QTextStream &out)
{
    out << "Exit status:\n"
           "  0  done: every entry converted or left out as described\n"
           "  1  a command failed: an entry that could not be converted (convert, video-gif), a file or\n"
           "     folder that could not be read or written\n"
           "  2  a wrong command line: an unknown command or option, a missing or wrong value, a\n"
           "     --language without its file\n";
}

} // namespace

void printHelp(QTextStream &out)
{
    out << "Usage: quorvex-cli <command> [arguments]\n"
           "       quorvex-cli --help | <command> --help\n\n"
           "The headless companion of Quorvex: runs its engine without a display.\n\n"
           "Commands:\n";
    for (const CliCommand &command : cliCommands()) {
        out << "\n  " << command.name << ' ' << command.synopsis << "\n";
        const QStringList lines = description(command).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            out << "      " << line << "\n";
    }
    out << "\n";
    printExitStatus(out);
}

int runCli(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        printHelp(err);
        return 2;
    }
    const QString name = args.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printHelp(out);
        return 0;
    }
    if (const CliCommand *command = findCliCommand(name)) {
        const QStringList rest = args.mid(1);
        if (rest.contains(QLatin1String("--help"))) {
            out << "Usage: quorvex-cli " << command->name << ' ' << command->synopsis << "\n\n"
                << description(*command) << "\n\n";
            printExitStatus(out);
            return 0;
        }
        return command->run(rest, out, err);
    }
    err << "quorvex-cli: unknown command \"" << name << "\"; see quorvex-cli --help\n";
    return 2;
}
