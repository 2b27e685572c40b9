#ifdef __SANITIZE_ADDRESS__

// Mesa's driver is unloaded before leaks are counted. Its leaks would then have no library's name on them, and
// leaks.supp could not tell them from ours.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
