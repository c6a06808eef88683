#!@ZL_SHEET_PYTHON@
"""The sheet server: draws and converts workbooks through LibreOffice Calc.

Standard input carries JSON objects, one a line, the workbook's bytes in
base64:
  {"id": 3, "op": "render", "data": "<xlsx>"}
  {"id": 4, "op": "convert", "data": "<xls, xlsx or ods>", "name": "book.ods", "to": "xlsx"}
and standard output answers each with one line:
  {"id": 3, "png": "<png>", "width": 171, "height": 51}
  {"id": 4, "workbook": "<xlsx>", "png": "<png>", "width": 171, "height": 51}
  {"id": 4, "error": "..."}
"render" draws the used range of the first sheet at its natural size (96
pixels to the inch, grid lines drawn); "convert" gives the workbook in the
format "to" names ("xlsx" unless given; "ods" and "xls" too) and draws it as
"render" does. "name" is only there for its extension, the file's kind. When LibreOffice cannot be started the server
writes {"fatal": "..."} and ends with status 1. It ends when its standard
input closes, and takes LibreOffice with it.
"""

import base64
import ctypes
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

try:
    import uno
    from com.sun.star.awt import Size
    from com.sun.star.beans import PropertyValue
except ImportError as error:
    sys.stdout.write(json.dumps({"fatal": "python3-uno missing: %s" % error}) + "\n")
    sys.exit(1)

# LibreOffice asks its starter to start it again after it set up a new
# profile; the starter is left out so that LibreOffice ends with us.
RESTART_CODE = 81
CONNECT_SECONDS = 60
HUNDREDTHS_MM_PER_INCH = 2540
PIXELS_PER_INCH = 96
# A larger picture is cut to this many pixels each way: a sheet that big is
# no picture for a page, and the drawing surface would take gigabytes.
MAX_PIXELS = 4096
EXPORT_FILTERS = {"xlsx": "Calc Office Open XML", "ods": "calc8", "xls": "MS Excel 97"}
WORKBOOK_SUFFIXES = (".xls", ".xlsx", ".ods")
NOT_A_WORKBOOK = "Файл не является книгой электронной таблицы."
EMPTY = "Файл пуст."
UNREADABLE = "LibreOffice не может прочитать файл."
# The import filters of workbooks; anything else LibreOffice reads (text,
# web pages) is not one, whatever the file's name says.
WORKBOOK_FILTERS = ("MS Excel", "Calc MS Excel", "Calc Office Open XML", "calc8",
                    "StarOffice XML (Calc)", "calc_")


class ServerError(Exception):
    pass


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def office_program():
    """soffice.bin itself, found beside the soffice on PATH."""
    named = os.environ.get("ZELANTO_SHEET_OFFICE")
    if named:
        return named
    found = shutil.which("soffice") or shutil.which("libreoffice")
    if not found:
        raise ServerError("soffice not found")
    program = os.path.join(os.path.dirname(os.path.realpath(found)), "soffice.bin")
    if not os.access(program, os.X_OK):
        raise ServerError("soffice.bin not found beside " + found)
    return program


def die_with_parent():
    # Runs in the child before LibreOffice starts: killed with us however
    # we end.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)


class Office:
    def __init__(self, folder):
        self.folder = folder
        self.pipe = "zelanto-sheet-%d" % os.getpid()
        self.process = None
        self.desktop = None
        self.toolkit = None

    def start(self):
        program = office_program()
        profile = uno.systemPathToFileUrl(os.path.join(self.folder, "profile"))
        arguments = [program, "-env:UserInstallation=" + profile, "--headless", "--invisible",
                     "--norestore", "--nologo", "--nodefault", "--nolockcheck",
                     "--accept=pipe,name=%s;urp;" % self.pipe]
        context = None
        for _ in range(3):
            try:
                self.process = subprocess.Popen(arguments, cwd=self.folder,
                                                stdin=subprocess.DEVNULL,
                                                stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL,
                                                preexec_fn=die_with_parent)
            except OSError as error:
                raise ServerError("%s: %s" % (program, error.strerror))
            context = self.connect()
            if context is not None:
                break
            if self.process.returncode != RESTART_CODE:
                raise ServerError("LibreOffice ended with status %s" % self.process.returncode)
        if context is None:
            raise ServerError("LibreOffice did not start")
        manager = context.ServiceManager
        self.desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        self.toolkit = manager.createInstanceWithContext("com.sun.star.awt.Toolkit", context)

    def connect(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe
        deadline = time.monotonic() + CONNECT_SECONDS
        while time.monotonic() < deadline:
            try:
                return resolver.resolve(url)
            except Exception:
                if self.process.poll() is not None:
                    return None
                time.sleep(0.05)
        raise ServerError("LibreOffice did not answer in %d s" % CONNECT_SECONDS)

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if not self.alive():
            return
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        # The pipe's socket outlives a LibreOffice that was ended.
        socket = os.path.join(tempfile.gettempdir(), "OSL_PIPE_%d_%s" % (os.getuid(), self.pipe))
        if os.path.exists(socket):
            os.remove(socket)

    def load(self, path):
        # Macros never run and links are never followed: the workbook may
        # come from anywhere.
        options = (prop("Hidden", True), prop("MacroExecutionMode", 0),
                   prop("UpdateDocMode", 0))
        try:
            document = self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank",
                                                         0, options)
        except Exception as error:
            raise ServerError(unreadable(error))
        if document is None:
            raise ServerError(UNREADABLE)
        if not is_workbook(document):
            document.close(True)
            raise ServerError(NOT_A_WORKBOOK)
        return document


def is_workbook(document):
    if not document.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
        return False
    used = [arg.Value for arg in document.getArgs() if arg.Name == "FilterName"]
    return bool(used) and str(used[0]).startswith(WORKBOOK_FILTERS)


def unreadable(error):
    detail = str(getattr(error, "Message", "") or "").split(" at ./")[0]
    return UNREADABLE + (" " + detail if detail else "")


def used_range(sheet):
    cursor = sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    end = cursor.getRangeAddress()
    last_column = fitting(sheet.Columns, end.EndColumn, "Width")
    last_row = fitting(sheet.Rows, end.EndRow, "Height")
    return sheet.getCellRangeByPosition(0, 0, last_column, last_row)


def fitting(lines, last, measure):
    """The last of the columns or rows up to `last` that fits in MAX_PIXELS."""
    total = 0
    for index in range(last + 1):
        total += getattr(lines.getByIndex(index), measure)
        if pixels(total) > MAX_PIXELS:
            return max(0, index - 1)
    return last


def pixels(hundredths_mm):
    return round(hundredths_mm * PIXELS_PER_INCH / HUNDREDTHS_MM_PER_INCH)


def fit_page(document, sheet, size):
    """One page of exactly the range, no margins, header or footer: the
    range is then drawn at the page's corner at its own size."""
    styles = document.StyleFamilies.getByName("PageStyles")
    style = styles.getByName(sheet.PageStyle)
    for name, value in (("HeaderIsOn", False), ("FooterIsOn", False), ("LeftMargin", 0),
                        ("RightMargin", 0), ("TopMargin", 0), ("BottomMargin", 0),
                        ("ScaleToPages", 0), ("PageScale", 100), ("PrintGrid", True),
                        ("CenterHorizontally", False), ("CenterVertically", False)):
        setattr(style, name, value)
    style.Size = Size(size.Width + 10, size.Height + 10)


def render(office, document):
    sheet = document.Sheets.getByIndex(0)
    cells = used_range(sheet)
    size = cells.Size
    fit_page(document, sheet, size)
    # One pixel more each way for the grid's closing lines.
    width, height = pixels(size.Width) + 1, pixels(size.Height) + 1
    device = office.toolkit.createScreenCompatibleDevice(width, height)
    options = (prop("RenderDevice", device),)
    document.getRendererCount(cells, options)
    document.render(0, cells, options)
    one_pixel = HUNDREDTHS_MM_PER_INCH / PIXELS_PER_INCH
    bitmap = device.createBitmap(0, 0, size.Width + int(one_pixel), size.Height + int(one_pixel))
    png, width, height = dib_to_png(bytes(bitmap.getDIB().value))
    return {"png": base64.b64encode(png).decode("ascii"), "width": width, "height": height}


def dib_to_png(dib):
    """A bitmap of 24 or 32 bits a pixel as PNG bytes, with its size."""
    offset, = struct.unpack_from("<I", dib, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", dib, 18)
    if bits not in (24, 32):
        raise ServerError("unexpected bitmap of %d bits" % bits)
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for y in range(abs(height)):
        line = (abs(height) - 1 - y) if height > 0 else y
        start = offset + stride * line
        source = dib[start:start + width * step]
        rgb = bytearray(width * 3)
        rgb[0::3] = source[2::step]
        rgb[1::3] = source[1::step]
        rgb[2::3] = source[0::step]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, data):
        crc = zlib.crc32(kind + data) & 0xFFFFFFFF
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
    return png, width, abs(height)


class Server:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="zelanto-sheet-")
        self.office = Office(self.folder)
        self.count = 0

    def run(self):
        try:
            self.office.start()
        except ServerError as error:
            send({"fatal": str(error)})
            return 1
        for line in sys.stdin.buffer:
            if line.strip():
                send(self.answer(line))
            if not self.office.alive():
                # LibreOffice died under us: the next request starts a new
                # server, and with it a new LibreOffice.
                return 1
        return 0

    def close(self):
        self.office.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def answer(self, line):
        try:
            request = json.loads(line)
        except ValueError as error:
            return {"error": "Bad request: %s" % error}
        if not isinstance(request, dict):
            return {"error": "Bad request: not an object"}
        answer = {"id": request.get("id")}
        try:
            answer.update(self.carry_out(request))
        except ServerError as error:
            answer["error"] = str(error)
        except Exception as error:
            answer["error"] = unreadable(error)
        return answer

    def carry_out(self, request):
        op = request.get("op")
        if op not in ("render", "convert"):
            raise ServerError("Bad request: unknown op %r" % op)
        target = request.get("to") or "xlsx"
        if target not in EXPORT_FILTERS:
            raise ServerError("Bad request: unknown format %r" % target)
        try:
            data = base64.b64decode(request.get("data") or "", validate=True)
        except ValueError:
            raise ServerError("Bad request: data is not base64")
        if not data:
            raise ServerError(EMPTY)
        suffix = os.path.splitext(str(request.get("name") or ""))[1].lower()
        path = self.workbook_file(data, suffix if suffix in WORKBOOK_SUFFIXES else ".xlsx")
        try:
            document = self.office.load(path)
            try:
                result = render(self.office, document)
                if op == "convert":
                    result["workbook"] = self.stored(document, target)
                return result
            finally:
                document.close(True)
        finally:
            os.remove(path)

    def workbook_file(self, data, suffix):
        self.count += 1
        path = os.path.join(self.folder, "book%d%s" % (self.count, suffix))
        with open(path, "wb") as file:
            file.write(data)
        return path

    def stored(self, document, target):
        self.count += 1
        path = os.path.join(self.folder, "out%d.%s" % (self.count, target))
        try:
            filter_name = prop("FilterName", EXPORT_FILTERS[target])
            document.storeToURL(uno.systemPathToFileUrl(path), (filter_name,))
            with open(path, "rb") as file:
                return base64.b64encode(file.read()).decode("ascii")
        finally:
            if os.path.exists(path):
                os.remove(path)


def send(answer):
    sys.stdout.write(json.dumps(answer) + "\n")
    sys.stdout.flush()


def main():
    server = Server()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        return server.run()
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
