/* Loaded with LD_PRELOAD: reports on stderr each SDL_InitSubSystem that starts a subsystem while
 * the process runs more than one thread (one already running is only counted again by SDL). Starting a subsystem may fork (D-Bus autolaunch), and a fork beside other
 * threads can deadlock the child. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

typedef int (*InitFunction)(uint32_t);
typedef uint32_t (*WasInitFunction)(uint32_t);

static int ThreadCount(void) {
    DIR* tasks = opendir("/proc/self/task");
    int count = 0;
    if (!tasks) {
        return -1;
    }
    for (struct dirent* entry = readdir(tasks); entry; entry = readdir(tasks)) {
        count += entry->d_name[0] != '.';
    }
    closedir(tasks);
    return count;
}

int SDL_InitSubSystem(uint32_t flags) {
    static InitFunction real = NULL;
    static WasInitFunction wasInit = NULL;
    if (!real) {
        real = (InitFunction)dlsym(RTLD_NEXT, "SDL_InitSubSystem");
        wasInit = (WasInitFunction)dlsym(RTLD_NEXT, "SDL_WasInit");
    }
    const int threads = ThreadCount();
    if (threads != 1 && wasInit(flags) != flags) {
        fprintf(stderr, "SDL_InitSubSystem(0x%x) with %d threads running\n", (unsigned)flags, threads);
    }
    return real(flags);
}
