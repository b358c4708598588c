#!/usr/bin/env bash
# The service process as its users meet it: bad arguments print one line on stderr and exit 2;
# a started server prints one listening line, logs each request on stderr, refuses a taken port,
# and ends with status 0 on SIGTERM and on SIGINT. Every wait is bounded.
# Usage: service-program-test.sh BINARY probe|service
set -u
bin=$1
mode=$2
tmp=$(mktemp -d)
server=
cleanup() {
    [[ -n "$server" ]] && kill -KILL "$server" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_bad() { # description, then the arguments
    local what=$1; shift
    timeout 10 "$bin" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
    local status=$?
    [[ $status -eq 2 ]] || fail "$what: status $status, want 2"
    [[ ! -s "$tmp/out" ]] || fail "$what: printed on stdout"
    [[ $(wc -l <"$tmp/err") -eq 1 ]] || fail "$what: stderr is not one line: $(cat "$tmp/err")"
}

expect_bad "unknown option" --verbose
expect_bad "port not a number" --port eighty
expect_bad "port out of range" --port 65536
expect_bad "option without value" --port
expect_bad "positional argument" serve
expect_bad "option given twice" --host 127.0.0.1 --host 127.0.0.1

timeout 10 "$bin" --help >"$tmp/out" 2>"$tmp/err"
[[ $? -eq 0 ]] || fail "--help: nonzero status"
grep -q '^usage: tavish-corrow-service ' "$tmp/out" || fail "--help: no usage line"
[[ ! -s "$tmp/err" ]] || fail "--help: printed on stderr"

# Starts the server on a free port; sets $server and $port.
start() {
    # The last server's line must not be read as this one's: the new process truncates the file
    # only once it runs, so the wait below could see the old line and then read an empty file.
    rm -f "$tmp/server.out" "$tmp/server.err"
    "$bin" --port 0 --data-dir "$tmp/data" >"$tmp/server.out" 2>"$tmp/server.err" &
    server=$!
    for _ in $(seq 200); do [[ -s "$tmp/server.out" ]] && break; sleep 0.05; done
    local line
    line=$(head -n1 "$tmp/server.out")
    [[ "$line" =~ ^listening\ on\ http://127\.0\.0\.1:([0-9]+),\ data\ in\ (.*)$ ]] ||
        { fail "no listening line: '$line' $(cat "$tmp/server.err")"; return 1; }
    port=${BASH_REMATCH[1]}
    [[ "${BASH_REMATCH[2]}" == "$tmp/data" ]] || fail "listening line names ${BASH_REMATCH[2]}"
}

# Sends the signal and expects the server to end with status 0.
stop_with() {
    kill "-$1" "$server"
    for _ in $(seq 200); do kill -0 "$server" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$server" 2>/dev/null; then
        fail "still running 10 s after SIG$1"
    else
        wait "$server"
        local status=$?
        [[ $status -eq 0 ]] || fail "SIG$1: status $status, want 0"
    fi
    server=
}

request() { # method path [body]; prints the status code and leaves the body in $tmp/body
    # Plain bash over /dev/tcp, so the test needs no HTTP client installed. Bodies are ASCII,
    # so their length in characters is their length in bytes.
    local body=${3:-}
    exec 3<>"/dev/tcp/127.0.0.1/$port" || { echo 0; return; }
    printf '%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
        "$1" "$2" "${#body}" "$body" >&3
    # Long enough for a build plan on a loaded machine; the bound is for a server that hangs.
    timeout 60 cat <&3 >"$tmp/reply"
    exec 3<&-
    sed '1,/^\r$/d' "$tmp/reply" >"$tmp/body"
    head -n1 "$tmp/reply" | cut -d' ' -f2
}

for signal in TERM INT; do
    start || break
    if [[ $mode == probe ]]; then
        [[ $(request POST /echo '{"n":1}') == 200 && $(cat "$tmp/body") == '{"n":1}' ]] || fail "echo: $(cat "$tmp/body")"
        # With a display the stub documents refuse to be drawn off the main thread; without one
        # they are made on the server's threads, as build plans without their views are.
        [[ $(request GET /document) == 200 && $(cat "$tmp/body") == '%PDF-1.4 stub plan' ]] ||
            fail "document (DISPLAY '${DISPLAY:-}'): $(cat "$tmp/body")"
        grep -Eq '^POST /echo 200 [0-9]+\.[0-9] ms id=[0-9a-f]{16}$' "$tmp/server.err" || fail "no log line: $(cat "$tmp/server.err")"
    else
        [[ $(request GET /no/such/endpoint) == 404 ]] || fail "unknown path: $(cat "$tmp/body")"
        # A build plan comes with or without a display (then with grey boxes for its views).
        [[ $(request POST /api/tc/build-plan-pdf '{"config":{}}') == 200 && $(head -c5 "$tmp/body") == '%PDF-' ]] ||
            fail "build plan (DISPLAY '${DISPLAY:-}'): $(head -c200 "$tmp/body")"
        grep -Eq '^GET /no/such/endpoint 404 [0-9]+\.[0-9] ms id=[0-9a-f]{16}$' "$tmp/server.err" ||
            fail "no log line: $(cat "$tmp/server.err")"
    fi

    timeout 10 "$bin" --port "$port" --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err" </dev/null
    status=$?
    [[ $status -eq 1 ]] || fail "taken port: status $status, want 1"
    # Notes on the documents may come first; the reason to stop is the last line.
    [[ "$(tail -n1 "$tmp/err")" == "cannot listen on 127.0.0.1:$port" ]] || fail "taken port: $(cat "$tmp/err")"
    [[ ! -s "$tmp/out" ]] || fail "taken port: printed on stdout"

    stop_with "$signal"
    [[ $(wc -l <"$tmp/server.out") -eq 1 ]] || fail "stdout is not the one listening line: $(cat "$tmp/server.out")"
done

[[ $failures -eq 0 ]] && echo "all service program checks passed"
exit $((failures > 0))
