#ifdef _WIN32

namespace {

constexpr unsigned long kProcessAttach = 1;

}  // namespace

/// Runs after the static initialisers, which have registered the archive's classes. Nothing else happens at load.
extern "C" int __stdcall DllMain(void* module, unsigned long reason, void* /*reserved*/) {
    return reason != kProcessAttach || module != nullptr;
}

#endif
