// A browser page starts no programs: the C library has posix_spawn failing, and this
// posix_spawnp (which it lacks) answers "not supported" too,
// so the desktop code that would start one (a link opener) reports the failure itself.
#include <spawn.h>

#include <cerrno>

extern "C" {

int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*, char* const[],
                 char* const[]) {
    return ENOSYS;
}

}
