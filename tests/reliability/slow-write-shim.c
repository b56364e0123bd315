/* Loaded with LD_PRELOAD: makes every write to a file whose name holds "settings.json" slow, one
 * byte at a time with a pause between, as on a slow disk, so a second writer gets every chance to
 * meet the first one half way through. The pause in microseconds comes from RN_SLOW_WRITE_US. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef ssize_t (*WriteFunction)(int, const void*, size_t);

static int IsSettingsFile(int fd) {
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0) {
        return 0;
    }
    target[length] = '\0';
    return strstr(target, "settings.json") != NULL;
}

ssize_t write(int fd, const void* data, size_t size) {
    static WriteFunction real = NULL;
    if (!real) {
        real = (WriteFunction)dlsym(RTLD_NEXT, "write");
    }
    const char* pause = getenv("RN_SLOW_WRITE_US");
    if (!pause || size == 0 || !IsSettingsFile(fd)) {
        return real(fd, data, size);
    }
    usleep((useconds_t)atoi(pause));
    return real(fd, data, 1);
}
