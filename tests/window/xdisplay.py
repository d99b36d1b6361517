"""A virtual X display and what a player does to a window on it: real pointer and key events, sizes, focus,
pictures of the window and the window manager's close."""

import ctypes
import os
import struct
import subprocess
import time
import zlib
from pathlib import Path

_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XCreateSimpleWindow.restype = ctypes.c_ulong
_x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
_x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XFree.argtypes = [ctypes.c_void_p]

# Xlib ends the process on a protocol error unless a handler takes it: this one keeps the last for the caller.
class _Error(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resource", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("code", ctypes.c_ubyte), ("request", ctypes.c_ubyte)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_Error))
_errors = []
_keep_error = _ERROR_HANDLER(lambda display, error: _errors.append((error[0].code, error[0].request)) or 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler(_keep_error)
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

_CLIENT_MESSAGE = 33
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    # Xlib's event union is 24 longs long, and XSendEvent reads all of them.
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _unfilter(kind, row, previous, channels):
    if kind == 1:
        for i in range(channels, len(row)):
            row[i] = (row[i] + row[i - channels]) & 255
    elif kind == 2:
        row[:] = bytes((a + b) & 255 for a, b in zip(row, previous))
    elif kind == 3:
        for i in range(len(row)):
            left = row[i - channels] if i >= channels else 0
            row[i] = (row[i] + (left + previous[i]) // 2) & 255
    elif kind == 4:
        for i in range(len(row)):
            a = row[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


class Picture:
    """Pixels as RGB bytes, the top row first."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at:at + 3])

    def colours(self, step=4):
        """How many different colours a sparse grid of its pixels holds: a drawn frame has many, a blank one one."""
        return len({self.pixel(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)})

    def difference(self, other, rect=None):
        """The share of a sparse grid of pixels inside `rect` [x, y, w, h] (the whole by default) that differ clearly
        from `other`'s, which must be at least as large."""
        x0, y0, width, height = rect or (0, 0, self.width, self.height)
        # The middle alone: a control's edges blend with what lies behind it.
        x0, y0, width, height = x0 + width // 5, y0 + height // 5, width * 3 // 5, height * 3 // 5
        grid = [(x, y) for y in range(y0, y0 + height, 3) for x in range(x0, x0 + width, 3)]
        changed = sum(max(abs(a - b) for a, b in zip(self.pixel(*p), other.pixel(*p))) > 24 for p in grid)
        return changed / max(len(grid), 1)

    @staticmethod
    def from_png(path):
        """Reads an 8-bit RGB or RGBA PNG that is not interlaced, such as the driver's pictures."""
        data = Path(path).read_bytes()
        at, idat = 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"{path}: not an 8-bit RGB or RGBA picture")
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        channels = 3 if colour == 2 else 4
        stride = width * channels
        raw = zlib.decompress(idat)
        rows, previous = [], bytearray(stride)
        for y in range(height):
            kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            _unfilter(kind, row, previous, channels)
            rows.append(row)
            previous = row
        pixels = b"".join(rows)
        rgb = bytearray(width * height * 3)
        for channel in range(3):
            rgb[channel::3] = pixels[channel::channels]
        return Picture(width, height, bytes(rgb))

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6)) +
                       chunk(b"IEND", b""))


class Display:
    """An Xvfb server of its own, without a window manager: the game gets its size, focus and close from here."""

    def __init__(self, size=(1600, 1400)):
        read, write = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self._display = _x11.XOpenDisplay(self.name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open the display {self.name}")

    def open_window(self, x, y, width, height):
        """A plain window of another program, to take the focus."""
        window = _x11.XCreateSimpleWindow(self._display, _x11.XDefaultRootWindow(self._display), x, y, width, height,
                                          0, 0, 0xFFFFFF)
        _x11.XMapWindow(self._display, window)
        _x11.XFlush(self._display)
        return window

    def close(self):
        _x11.XCloseDisplay(self._display)
        self._server.terminate()
        self._server.wait()

    def xdotool(self, *arguments):
        """Runs xdotool, whose pointer and keys go through the server as a player's would."""
        result = subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.name},
                                capture_output=True, text=True, check=True)
        return result.stdout.strip()

    def find_window(self, pid, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                found = self.xdotool("search", "--onlyvisible", "--pid", pid).split()
                if found:
                    return int(found[-1])
            except subprocess.CalledProcessError:
                pass
            time.sleep(0.2)
        raise RuntimeError("the game opened no window")

    def window_size(self, window):
        lines = self.xdotool("getwindowgeometry", window).splitlines()
        width, height = lines[-1].split()[-1].split("x")
        return int(width), int(height)

    def picture(self, window):
        width, height = self.window_size(window)
        image = _x11.XGetImage(self._display, window, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            _x11.XSync(self._display, False)
            raise RuntimeError(f"cannot read the window's pixels: X error (code, request) {_errors[-1:]}")
        fields = _Image.from_address(image)
        if fields.bits_per_pixel != 32:
            raise RuntimeError(f"expected 32 bits a pixel, found {fields.bits_per_pixel}")
        raw = ctypes.string_at(fields.data, fields.bytes_per_line * height)
        quads = b"".join(raw[y * fields.bytes_per_line:y * fields.bytes_per_line + width * 4] for y in range(height))
        # Blue, green, red and a spare byte, lowest first.
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = quads[2::4], quads[1::4], quads[0::4]
        _x11.XFree(fields.data)
        _x11.XFree(image)
        return Picture(width, height, bytes(rgb))

    def ask_to_close(self, window):
        """What a window manager does for the close button: the window's owner is asked to close it."""
        event = _Event()
        event.message.type = _CLIENT_MESSAGE
        event.message.window = window
        event.message.message_type = _x11.XInternAtom(self._display, b"WM_PROTOCOLS", False)
        event.message.format = 32
        event.message.data[0] = _x11.XInternAtom(self._display, b"WM_DELETE_WINDOW", False)
        if not _x11.XSendEvent(self._display, window, False, 0, ctypes.byref(event)):
            raise RuntimeError("cannot send the close request")
        _x11.XFlush(self._display)
