#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps memory in globals of its own. Once it is unloaded the leak checker finds no owner for
// that memory, so a sanitized build unloads nothing. Leaks are still reported, with readable stacks.
extern "C" int dlclose(void*) { return 0; }

#endif
