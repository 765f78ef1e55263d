#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""A Wayland socket in front of a compositor that hides some of its globals.

Usage: wayland_filter.py LISTEN_PATH UPSTREAM_PATH INTERFACE...

Every client that connects to LISTEN_PATH talks to the compositor at
UPSTREAM_PATH as if directly, file descriptors included, except that the
registry never announces the globals of the named interfaces: a compositor
without them, for the tests.
"""
import array
import os
import selectors
import socket
import struct
import sys

MAX_FDS = 28


def read_some(sock):
    fds = array.array("i")
    data, ancillary, _, _ = sock.recvmsg(65536, socket.CMSG_SPACE(MAX_FDS * fds.itemsize))
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    return data, list(fds)


def send_all(sock, data, fds):
    # The descriptors travel with the first bytes sent after they came in, so
    # they reach the other side no later than the message that names them.
    while data or fds:
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        sent = sock.sendmsg([data], ancillary)
        for fd in fds:
            os.close(fd)
        fds = []
        data = data[sent:]


class Link:
    def __init__(self, client, server, hidden):
        self.client, self.server, self.hidden = client, server, hidden
        self.registries = set()
        self.pending = {client: b"", server: b""}

    def messages(self, sock, data):
        buffer = self.pending[sock] + data
        at = 0
        while len(buffer) - at >= 8:
            _, size_opcode = struct.unpack_from("<II", buffer, at)
            size = size_opcode >> 16
            if size < 8 or len(buffer) - at < size:
                break
            yield buffer[at:at + size]
            at += size
        self.pending[sock] = buffer[at:]

    def from_client(self, data, fds):
        out = b""
        for message in self.messages(self.client, data):
            sender, size_opcode = struct.unpack_from("<II", message)
            if sender == 1 and size_opcode & 0xFFFF == 1:  # wl_display.get_registry
                self.registries.add(struct.unpack_from("<I", message, 8)[0])
            out += message
        send_all(self.server, out, fds)

    def from_server(self, data, fds):
        out = b""
        for message in self.messages(self.server, data):
            sender, size_opcode = struct.unpack_from("<II", message)
            if sender in self.registries and size_opcode & 0xFFFF == 0:  # wl_registry.global
                length = struct.unpack_from("<I", message, 12)[0]
                interface = message[16:16 + length - 1].decode()
                if interface in self.hidden:
                    continue
            out += message
        send_all(self.client, out, fds)


def main():
    listen_path, upstream_path, hidden = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(listen_path)
    listener.listen()
    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ)
    while True:
        for key, _ in selector.select():
            if key.fileobj is listener:
                client, _ = listener.accept()
                server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                server.connect(upstream_path)
                link = Link(client, server, hidden)
                selector.register(client, selectors.EVENT_READ, (link, "client"))
                selector.register(server, selectors.EVENT_READ, (link, "server"))
                continue
            link, side = key.data
            sock = key.fileobj
            try:
                data, fds = read_some(sock)
            except OSError:
                data, fds = b"", []
            if not data:
                for end in (link.client, link.server):
                    selector.unregister(end)
                    end.close()
                continue
            (link.from_client if side == "client" else link.from_server)(data, fds)


if __name__ == "__main__":
    main()
