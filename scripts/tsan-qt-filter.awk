# Sorts the ThreadSanitizer reports of the files given (scripts/tsan.sh).
#
# Qt is not built with ThreadSanitizer, and its locks (futexes) are invisible
# to it, so accesses that Qt orders among its own threads (its posted-event
# list, its thread pool) look like races. Such a report is let through only
# when BOTH racing accesses are made by code inside Qt's libraries: the first
# frame of each access stack, past the sanitizer's own interceptors (memmove,
# operator new, ...), lies in a libQt6* module. Every other report is a fault
# of ours, including races in Qt header code compiled into our binaries and
# any report that is not a data race.
#
# Prints one line per fault and a summary; exits 1 when there is a fault.

function module_of(line,    m) {
    if (match(line, /\([^()]+\+0x[0-9a-f]+\)$/)) {
        m = substr(line, RSTART + 1, RLENGTH - 2)
        sub(/\+0x[0-9a-f]+$/, "", m)
        return m
    }
    return ""
}

function close_report() {
    if (!in_report) return
    qt_only = kind == "data race" && stacks == 2 && qt_tops == 2
    if (qt_only) {
        ++allowed
    } else {
        ++faults
        printf "fault: %s (%s, line %d): %s\n", kind, file, start, summary
    }
    in_report = 0
}

/^WARNING: ThreadSanitizer: / {
    close_report()
    in_report = 1
    start = FNR
    file = FILENAME
    kind = $0
    sub(/^WARNING: ThreadSanitizer: /, "", kind)
    sub(/ \(pid=[0-9]+\)$/, "", kind)
    stacks = 0
    qt_tops = 0
    looking = 0
    summary = "(no summary)"
    next
}

in_report && /^  (Previous |Atomic |atomic )*([Rr]ead|[Ww]rite) of size [0-9]+ at / {
    ++stacks
    looking = 1
    next
}

in_report && looking && /^    #[0-9]+ / {
    mod = module_of($0)
    if (mod ~ /^libtsan\.so/ || mod ~ /^libclang_rt\.tsan/) next
    if (mod ~ /^libQt6[A-Za-z]*\.so/) ++qt_tops
    looking = 0
    next
}

in_report && /^SUMMARY: ThreadSanitizer: / {
    summary = $0
    sub(/^SUMMARY: ThreadSanitizer: /, "", summary)
    close_report()
    next
}

END {
    close_report()
    printf "%d report(s) inside Qt only, %d fault(s)\n", allowed, faults
    exit faults ? 1 : 0
}
