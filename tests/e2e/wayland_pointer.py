"""A virtual pointer on a wlroots compositor (sway), for clicks on Wayland.

Debian 12 packages no command-line client of the virtual-pointer protocol
(ydotool needs /dev/uinput, which a container or CI machine lacks), and the
protocol is small: this speaks it over the Wayland socket directly, with the
standard library only. One pointer lives as long as the object, as one mouse
stays plugged in for the whole run; a pointer added and removed per click
would make the seat gain and lose its pointer around every click.
"""

import os
import socket
import struct
import time

DISPLAY_ID = 1
REGISTRY_ID = 2
MANAGER_INTERFACE = "zwlr_virtual_pointer_manager_v1"
BUTTON_LEFT = 0x110  # BTN_LEFT of linux/input-event-codes.h
PRESSED, RELEASED = 1, 0

# Request opcodes, in the order the protocols declare them.
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
REGISTRY_BIND = 0
MANAGER_CREATE_VIRTUAL_POINTER = 0
POINTER_MOTION_ABSOLUTE, POINTER_BUTTON, POINTER_FRAME = 1, 2, 4
# Event opcodes.
DISPLAY_ERROR = 0
REGISTRY_GLOBAL = 0
CALLBACK_DONE = 0


def wire_string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(body, offset):
    (length,) = struct.unpack_from("=I", body, offset)
    text = body[offset + 4 : offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


class VirtualPointer:
    """A pointer of the compositor's default seat, moved in output-layout pixels."""

    def __init__(self, layout_width, layout_height):
        self._extent = (layout_width, layout_height)
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.connect(self._socket_path())
        self._received = b""
        self._next_id = REGISTRY_ID + 1
        self._send(DISPLAY_ID, DISPLAY_GET_REGISTRY, struct.pack("=I", REGISTRY_ID))
        globals_seen = self._round_trip()
        if MANAGER_INTERFACE not in globals_seen:
            raise RuntimeError(f"the compositor offers no {MANAGER_INTERFACE}")
        manager = self._new_id()
        bind = struct.pack("=I", globals_seen[MANAGER_INTERFACE]) + wire_string(MANAGER_INTERFACE)
        self._send(REGISTRY_ID, REGISTRY_BIND, bind + struct.pack("=II", 1, manager))
        self._pointer = self._new_id()
        # No seat: the compositor's default one.
        self._send(manager, MANAGER_CREATE_VIRTUAL_POINTER, struct.pack("=II", 0, self._pointer))
        self._round_trip()

    @staticmethod
    def _socket_path():
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        return name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, object_id, opcode, arguments=b""):
        header = struct.pack("=II", object_id, (8 + len(arguments)) << 16 | opcode)
        self._socket.sendall(header + arguments)

    def _events(self):
        """Yields (object id, opcode, body) as the compositor sends them."""
        while True:
            while len(self._received) >= 8:
                object_id, size_opcode = struct.unpack_from("=II", self._received)
                size = size_opcode >> 16
                if len(self._received) < size:
                    break
                body = self._received[8:size]
                self._received = self._received[size:]
                yield object_id, size_opcode & 0xFFFF, body
            data = self._socket.recv(65536)
            if not data:
                raise RuntimeError("the compositor closed the connection")
            self._received += data

    def _round_trip(self):
        """Waits until the compositor has handled every request sent; returns the globals it announced."""
        callback = self._new_id()
        self._send(DISPLAY_ID, DISPLAY_SYNC, struct.pack("=I", callback))
        globals_seen = {}
        for object_id, opcode, body in self._events():
            if object_id == DISPLAY_ID and opcode == DISPLAY_ERROR:
                object_failed, code = struct.unpack_from("=II", body)
                message, _ = read_string(body, 8)
                raise RuntimeError(f"Wayland error {code} on object {object_failed}: {message}")
            if object_id == REGISTRY_ID and opcode == REGISTRY_GLOBAL:
                (name,) = struct.unpack_from("=I", body)
                interface, _ = read_string(body, 4)
                globals_seen[interface] = name
            if object_id == callback and opcode == CALLBACK_DONE:
                return globals_seen

    @staticmethod
    def _time():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def move_to(self, x, y):
        width, height = self._extent
        arguments = struct.pack("=IIIII", self._time(), x, y, width, height)
        self._send(self._pointer, POINTER_MOTION_ABSOLUTE, arguments)
        self._send(self._pointer, POINTER_FRAME)
        self._round_trip()

    def click(self):
        for state in (PRESSED, RELEASED):
            self._send(self._pointer, POINTER_BUTTON, struct.pack("=III", self._time(), BUTTON_LEFT, state))
            self._send(self._pointer, POINTER_FRAME)
        self._round_trip()

    def close(self):
        self._socket.close()
