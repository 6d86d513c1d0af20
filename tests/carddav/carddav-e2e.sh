#!/usr/bin/env bash
# The online address books end to end: the real nelvora-report against Radicale over TLS, Xandikos, and Apache's
# Digest authentication in front of a second Xandikos, with the password in gnome-keyring inside a private D-Bus
# session. Everything listens on 127.0.0.1 on ports picked now, and everything started is stopped at the end.
# The test certificate authority is trusted in a mount namespace of the run's own, where a copy of the system's
# certificate folder with it added stands in for the real one: the toolkit's TLS reads only that folder, and two
# runs at once never see each other's authority. Where no such namespace can be made, the authority goes into the
# system store for the run, and a lock in /tmp keeps the runs apart.
#   carddav-e2e.sh <nelvora-report>
# Exit 77 (skipped) without root or without the servers.
set -euo pipefail
# Qt 6.4 lets the threads of its host-name lookups end on their own as a program exits, and a sanitizer build's leak
# check then finds their thread data half torn down (a QThreadData, glibc's resolver addresses). The unit tests check
# the sync's own code for leaks; here the sanitizers still catch every memory error.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

report=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=test-certificates.sh
. "$here/test-certificates.sh"

# The whole run lives in a private D-Bus session, where its own gnome-keyring answers as the Secret Service.
if [ -z "${NELVORA_E2E_SESSION:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- env NELVORA_E2E_SESSION=1 bash "$0" "$report" 2> >(grep --line-buffered -v 'fd limit' >&2)
fi

if [ "$(id -u)" != 0 ]; then
    echo "carddav-e2e: needs root to trust a test certificate authority; skipped"
    exit 77
fi
for tool in xandikos /usr/sbin/apache2 gnome-keyring-daemon secret-tool openssl dbus-run-session \
    update-ca-certificates curl strace flock; do
    if ! command -v "$tool" >/dev/null; then
        echo "carddav-e2e: $tool is missing; skipped"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import radicale' 2>/dev/null; then
    echo "carddav-e2e: radicale is missing; skipped"
    exit 77
fi
if [ -z "${NELVORA_E2E_MOUNTS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private env NELVORA_E2E_MOUNTS=1 bash "$0" "$report"
fi

work=$(mktemp -d /tmp/nelvora-carddav-e2e.XXXXXX)
# OpenSSL, under the toolkit's TLS, keeps a worker thread's error state and its caches until the process ends; the
# leak check of a sanitizer build counts them now and then. They are the library's own, not the program's.
printf 'leak:libcrypto.so\nleak:libssl.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"
# Apache's children run as www-data and read the digest file.
chmod 755 "$work"
ca_file=/usr/local/share/ca-certificates/nelvora-e2e-$$.crt
pids=()
cleanup()
{
    local status=$?
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ -f "$ca_file" ]; then
        rm -f "$ca_file"
        update-ca-certificates >/dev/null 2>&1 || true
    fi
    if [ -n "${NELVORA_E2E_MOUNTS:-}" ]; then
        umount /etc/ssl/certs 2>/dev/null || true
    fi
    if [ $status -ne 0 ]; then
        echo "carddav-e2e: FAILED; logs:" >&2
        tail -n 20 "$work"/*.log 2>/dev/null >&2 || true
    fi
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT

fail()
{
    echo "carddav-e2e: $*" >&2
    exit 1
}

free_port()
{
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_for()
{
    local url=$1
    for _ in $(seq 1 100); do
        if curl -s -o /dev/null -k --max-time 1 "$url"; then
            return 0
        fi
        sleep 0.2
    done
    fail "no server at $url"
}

# --- A certificate authority and a server certificate for localhost, trusted for this run
make_certificates "$work" "Nelvora e2e CA" DNS:localhost,IP:127.0.0.1
if [ -n "${NELVORA_E2E_MOUNTS:-}" ]; then
    trust_privately "$work" nelvora-e2e
else
    exec 9>/tmp/nelvora-carddav-e2e.lock
    flock -w 240 9 || fail "another run holds the test certificate authority's lock"
    cp "$work/ca.crt" "$ca_file"
    update-ca-certificates >/dev/null 2>&1
fi

# --- Radicale over TLS, user alice
rport=$(free_port)
mkdir -p "$work/radicale"
echo "alice:s3cret" >"$work/radicale/users"
cat >"$work/radicale/config" <<EOF
[server]
hosts = 127.0.0.1:$rport
ssl = True
certificate = $work/server.crt
key = $work/server.key
[auth]
type = htpasswd
htpasswd_filename = $work/radicale/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $work/radicale/collections
[logging]
level = debug
EOF
start_radicale()
{
    /usr/bin/python3 -m radicale --config "$work/radicale/config" >>"$work/radicale.log" 2>&1 &
    pids+=($!)
    radicale_pid=$!
    wait_for "https://127.0.0.1:$rport/"
}
start_radicale

# --- Xandikos without a login, and a second one behind Apache's Digest authentication
xport=$(free_port)
x2port=$(free_port)
aport=$(free_port)
xandikos --defaults -d "$work/x1" -l 127.0.0.1 -p "$xport" >"$work/xandikos.log" 2>&1 &
pids+=($!)
xandikos --defaults -d "$work/x2" -l 127.0.0.1 -p "$x2port" >"$work/xandikos2.log" 2>&1 &
pids+=($!)
mkdir -p "$work/apache"
chmod 755 "$work/apache"
# htdigest asks on the terminal; its line is user:realm:md5(user:realm:password).
printf 'dora:nelvora-e2e:%s\n' "$(printf 'dora:nelvora-e2e:d1gest' | md5sum | cut -d' ' -f1)" >"$work/apache/digest"
chmod 644 "$work/apache/digest"
modules=/usr/lib/apache2/modules
cat >"$work/apache/apache.conf" <<EOF
ServerName localhost
Listen 127.0.0.1:$aport
PidFile $work/apache/pid
DefaultRuntimeDir $work/apache
ErrorLog $work/apache.log
LogFormat "%u \"%r\" %>s" short
CustomLog $work/apache-access.log short
User www-data
Group www-data
LoadModule mpm_event_module $modules/mod_mpm_event.so
LoadModule authn_core_module $modules/mod_authn_core.so
LoadModule authn_file_module $modules/mod_authn_file.so
LoadModule authz_core_module $modules/mod_authz_core.so
LoadModule authz_user_module $modules/mod_authz_user.so
LoadModule auth_digest_module $modules/mod_auth_digest.so
LoadModule proxy_module $modules/mod_proxy.so
LoadModule proxy_http_module $modules/mod_proxy_http.so
<Location />
    AuthType Digest
    AuthName "nelvora-e2e"
    AuthDigestProvider file
    AuthUserFile $work/apache/digest
    Require valid-user
</Location>
ProxyPass / http://127.0.0.1:$x2port/
ProxyPassReverse / http://127.0.0.1:$x2port/
EOF
/usr/sbin/apache2 -f "$work/apache/apache.conf" -DFOREGROUND >>"$work/apache.log" 2>&1 &
pids+=($!)
wait_for "http://127.0.0.1:$xport/"
wait_for "http://127.0.0.1:$x2port/"
wait_for "http://127.0.0.1:$aport/"

# --- The server side: books and cards, written the way other clients write them
R="https://localhost:$rport"
rcurl()
{
    curl -sS -f --cacert "$work/ca.crt" -u alice:s3cret "$@"
}
card()
{
    printf 'BEGIN:VCARD\r\nVERSION:%s\r\nUID:%s\r\nFN:%s\r\n%bEND:VCARD\r\n' "$1" "$2" "$3" "$4"
}
mkbook()
{
    rcurl -X MKCOL -H 'Content-Type: application/xml' --data "<?xml version=\"1.0\"?><D:mkcol xmlns:D=\"DAV:\" \
xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/>\
</D:resourcetype><D:displayname>$2</D:displayname></D:prop></D:set></D:mkcol>" "$R/alice/$1/" >/dev/null
}
put()
{
    curl -sS -f "${@:3}" -X PUT -H 'Content-Type: text/vcard' --data-binary "$2" "$1" >/dev/null
}
mkbook family Family
mkbook work Work
put "$R/alice/family/anna.vcf" "$(card 3.0 anna 'Anna Berg' 'BDAY:1980-03-14\r\n')" --cacert "$work/ca.crt" \
    -u alice:s3cret -H 'If-None-Match: *'
put "$R/alice/family/leap.vcf" "$(card 3.0 leap 'Lea Leap' 'BDAY:--0229\r\n')" --cacert "$work/ca.crt" \
    -u alice:s3cret
put "$R/alice/family/wed.vcf" "$(card 4.0 wed 'Wim Wed' 'ANNIVERSARY:20100601\r\n')" --cacert "$work/ca.crt" \
    -u alice:s3cret
put "$R/alice/family/group.vcf" "$(card 4.0 group 'The Family' 'KIND:group\r\nBDAY:2000-03-01\r\n')" \
    --cacert "$work/ca.crt" -u alice:s3cret
put "$R/alice/work/carla.vcf" "$(card 3.0 carla 'Carla Diaz' 'BDAY:1975-03-01\r\n')" --cacert "$work/ca.crt" \
    -u alice:s3cret
put "http://127.0.0.1:$xport/user/contacts/addressbook/xavier.vcf" "$(card 3.0 xavier 'Xavier Neu' 'BDAY:--0514\r\n')"
put "http://127.0.0.1:$aport/user/contacts/addressbook/dora.vcf" "$(card 3.0 dora 'Dora Eck' 'BDAY:1990-03-12\r\n')" \
    --digest -u dora:d1gest

# --- The user's side: a private home, its keyring, and a phone's contacts from KDE Connect
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$HOME" "$work/run"
printf 'keyring-unlock' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
pids+=($!)
sleep 1
phone=$XDG_DATA_HOME/kpeoplevcard/kdeconnect-0123abcd
mkdir -p "$phone"
cp "$here"/kdeconnect/* "$phone/"
# The report reads the list of left-out books beside its options, in the folder it runs in.
cd "$work/run"

run()
{
    timeout 60 "$report" "$@"
}
rows()
{
    run --today 2027-02-27 --days 100 --format tsv
}
expect_rows()
{
    local got
    got=$(rows) || true
    if [ "$got" != "$1" ]; then
        printf 'carddav-e2e: %s\n--- expected\n%s\n--- got\n%s\n' "$2" "$1" "$got" >&2
        exit 1
    fi
}
sources()
{
    run --sources "$@" | sed "s|$HOME|~|"
}

# 1. Accounts by server address only; the books are found.
echo "== adding the accounts"
added=$(printf 's3cret\n' | run --add-account "https://localhost:$rport/" --user alice)
grep -q "^$R/alice/family/	Family$" <<<"$added" || fail "Radicale's Family book not found: $added"
grep -q "^$R/alice/work/	Work$" <<<"$added" || fail "Radicale's Work book not found: $added"
# Two added at the same moment both stay in the list.
printf 'nothing\n' | run --add-account "http://127.0.0.1:$xport/" --user nobody >"$work/add-x.log" &
adding=$!
printf 'd1gest\n' | run --add-account "http://127.0.0.1:$aport/" --user dora >"$work/add-a.log" ||
    fail "the account behind Digest not added"
wait "$adding" || fail "the Xandikos account not added"
grep -q "/user/contacts/addressbook/" "$work/add-x.log" || fail "Xandikos' book not found"
grep -q "/user/contacts/addressbook/" "$work/add-a.log" || fail "the book behind Digest not found"
# A password written into the address, as curl takes it, is refused before anything is kept or sent.
if printf 's3cret\n' | run --add-account "https://alice:s3cret@localhost:$rport/" --user alice \
    >"$work/userinfo.log" 2>&1; then
    fail "an address with a password in it was accepted"
fi
grep -q "own fields" "$work/userinfo.log" || fail "no word of the user name's own field: $(cat "$work/userinfo.log")"
# A server address where nothing answers is named as such, not as an e-mail address without a server.
if printf 's3cret\n' | run --add-account "http://127.0.0.1:$(free_port)/" --user alice >"$work/down.log" 2>&1; then
    fail "an account on a server that is down was added"
fi
grep -q "the server cannot be reached" "$work/down.log" || fail "the server that is down not named: $(cat "$work/down.log")"
[ "$(run --accounts | wc -l)" = 3 ] || fail "three accounts expected: $(run --accounts)"
mkdir -p "$XDG_CONFIG_HOME/nelvora"
echo "$R/alice/work/" >"$XDG_CONFIG_HOME/nelvora/excluded-stores"

expected="tomorrow	Lea Leap	bday. 	--02-29
within	Carla Diaz	bday. 52 occurs in 2 days 	1975-03-01
within	Dora Eck	bday. 37 occurs in 13 days 	1990-03-12
within	Anna Berg	bday. 47 occurs in 15 days 	1980-03-14
within	Jürgen Müller	bday. occurs in 76 days 	--05-14
within	Xavier Neu	bday. occurs in 76 days 	--05-14
within	Jürgen Müller	anniv. 17 occurs in 94 days 	2010-06-01
within	Wim Wed	anniv. 17 occurs in 94 days 	2010-06-01"
expected=$(grep -v 'Carla Diaz' <<<"$expected")
expect_rows "$expected" "the first rows"
listed=$(sources)
for line in "carddav	$R/alice/family/	3	ok" "carddav	$R/alice/work/	0	excluded" \
    "carddav	http://127.0.0.1:$xport/user/contacts/addressbook/	1	ok" \
    "carddav	http://127.0.0.1:$aport/user/contacts/addressbook/	1	ok" "phone	~/.local/share/kpeoplevcard	2	ok"; do
    grep -qF "$line" <<<"$listed" || fail "--sources lacks '$line': $listed"
done

# 1b. The window shows the server's birthdays. On 12 March 2027 (libfaketime) only books on the servers have
# something due: Dora Eck's birthday that day, behind Digest, and Anna Berg's two days later; so the list that
# shows itself at start can only have come from them.
launcher=$(dirname "$report")/nelvora-launch
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
# A sanitizer build's runtime must come first among the libraries, which libfaketime's preload would break.
sanitized=$(ldd "$(dirname "$report")/nelvora" 2>/dev/null | grep -c libasan || true)
if [ -x "$launcher" ] && [ -n "$faketime_lib" ] && [ "$sanitized" = 0 ] && command -v Xvfb >/dev/null &&
    command -v xdotool >/dev/null; then
    echo "== the window"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=:$(cat "$work/display")
    mkdir -m 700 "$work/runtime"
    # A runtime folder of its own: the one-instance socket of another run must not take this start.
    XDG_RUNTIME_DIR=$work/runtime DISPLAY=$display QT_QPA_PLATFORM=xcb LD_PRELOAD=$faketime_lib FAKETIME="@2027-03-12 12:00:00" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$launcher" >"$work/window.log" 2>&1 &
    window_pid=$!
    pids+=("$window_pid")
    shown=
    for _ in $(seq 120); do
        shown=$(DISPLAY=$display xdotool search --name '^Nelvora - ' 2>/dev/null | head -n1) || true
        [ -n "$shown" ] && DISPLAY=$display xwininfo -id "$shown" | grep -q 'Map State: IsViewable' && break
        shown=
        sleep 0.5
    done
    [ -n "$shown" ] || fail "the window did not show the server's birthdays on $display: $(cat "$work/window.log" \
        "$work/xvfb.log"; DISPLAY=$display xdotool search --name . getwindowname %@ 2>&1 | head -n 5)"
    kill "$window_pid" 2>/dev/null || true
    wait "$window_pid" 2>/dev/null || true
else
    echo "== the window: skipped (no Xvfb, xdotool or libfaketime, or a sanitizer build)"
fi

# 2. The password is in the keyring and nowhere else.
echo "== the password"
[ "$(secret-tool lookup server nelvora-carddav user "alice@https://localhost:$rport/")" = s3cret ] ||
    fail "the keyring does not hold the password"
if grep -rqa -e s3cret -e d1gest "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$work/run"; then
    fail "a password was written to a file"
fi
[ "$(stat -c %a "$XDG_CACHE_HOME/nelvora/carddav")" = 700 ] || fail "the cache folder is not private"
if find "$XDG_CACHE_HOME/nelvora/carddav" -type f ! -perm 600 | grep -q .; then
    fail "a cache file is readable by others"
fi

# 3. Changes on the server: the next sync asks with the saved token and fetches only the changed cards.
echo "== an incremental sync"
etag=$(rcurl -sI "$R/alice/family/anna.vcf" | sed -n 's/^[Ee][Tt][Aa][Gg]: *//p' | tr -d '\r')
put "$R/alice/family/anna.vcf" "$(card 3.0 anna 'Anna Berg' 'BDAY:1980-03-20\r\n')" --cacert "$work/ca.crt" \
    -u alice:s3cret -H "If-Match: $etag"
rcurl -X DELETE "$R/alice/family/wed.vcf" >/dev/null
put "$R/alice/family/nina.vcf" "$(card 3.0 nina 'Nina Neu' 'BDAY:1999-04-01\r\n')" --cacert "$work/ca.crt" \
    -u alice:s3cret
family_state=$(grep -l "^book $R/alice/family/\$" "$XDG_CACHE_HOME"/nelvora/carddav/*/*/state)
saved=$(sed -n 's/^token //p' "$family_state")
[ -n "$saved" ] || fail "no saved token"
logged=$(wc -l <"$work/radicale.log")
run --sync --sources >/dev/null
expected2="tomorrow	Lea Leap	bday. 	--02-29
within	Dora Eck	bday. 37 occurs in 13 days 	1990-03-12
within	Anna Berg	bday. 47 occurs in 21 days 	1980-03-20
within	Nina Neu	bday. 28 occurs in 33 days 	1999-04-01
within	Jürgen Müller	bday. occurs in 76 days 	--05-14
within	Xavier Neu	bday. occurs in 76 days 	--05-14
within	Jürgen Müller	anniv. 17 occurs in 94 days 	2010-06-01"
expect_rows "$expected2" "the rows after the changes"
/usr/bin/python3 "$here/radicale-requests.py" "$work/radicale.log" "$logged" "$saved" anna.vcf nina.vcf ||
    fail "the server did not see one sync with the saved token and one multiget of the changed cards"

# An unchanged sync lists the home once and asks nothing of the books (Qt's first try without the password and
# the answered challenge count as two requests).
echo "== an unchanged sync"
logged=$(wc -l <"$work/radicale.log")
run --sync --sources >/dev/null
asked=$(tail -n +"$((logged + 1))" "$work/radicale.log" | grep -cE "\] [A-Z]+ request for '/" || true)
[ "$asked" -le 2 ] || fail "an unchanged sync sent $asked requests to Radicale"
echo "   $asked requests"

# 4. A token the server no longer knows: one full resync, the same rows, no duplicates.
echo "== an invalidated token"
rm -rf "$work/radicale/collections/collection-root/alice/family/.Radicale.cache/sync-token"
put "$R/alice/family/nodates.vcf" "$(card 3.0 nodates 'Otto Ohne' '')" --cacert "$work/ca.crt" -u alice:s3cret
logged=$(wc -l <"$work/radicale.log")
run --sync --sources >/dev/null
tail -n +"$((logged + 1))" "$work/radicale.log" | grep -q "REPORT response status for '/alice/family/'.*403" ||
    fail "the server did not refuse the old token"
expect_rows "$expected2" "the rows after a full resync"
cards=$(grep -c '^card ' "$family_state" || true)
files=$(find "$(dirname "$family_state")" -name '*.vcf' | wc -l)
# Anna, Lea, Nina, Otto and the group (kept in the state, not as a file)
[ "$cards" = 5 ] && [ "$files" = 4 ] || fail "the resync left $cards cards and $files files"

# 5. Servers down: the cached rows stay, and the list says stale.
echo "== servers stopped"
for pid in "${pids[@]:0:4}"; do
    kill "$pid" 2>/dev/null || true
done
sleep 1
# A timer or a script can tell: the list from the copies comes with status 2.
status=0
run --sync --sources >/dev/null 2>"$work/sync-errors.log" || status=$?
[ "$status" = 2 ] || fail "a failed sync ended with status $status"
grep -q "server not reachable" "$work/sync-errors.log" || fail "no word of the servers being down"
expect_rows "$expected2" "the rows from the cache"
grep -q "^carddav	$R/alice/family/	4	stale, last synced 20[0-9-]* [0-9:]* (server not reachable)$" <<<"$(sources)" ||
    fail "--sources does not say stale: $(sources)"

# 6. A password changed on the server: "login failed" within 30 s, the other stores still read.
echo "== a wrong password"
echo "alice:n3w-password" >"$work/radicale/users"
start_radicale
started=$(date +%s)
run --sync --sources 2>"$work/sync-errors.log" >/dev/null || true
[ $(($(date +%s) - started)) -lt 30 ] || fail "the failed login took 30 s or more"
grep -q "sync of https://localhost:$rport/ failed: login failed" "$work/sync-errors.log" ||
    fail "no 'login failed': $(cat "$work/sync-errors.log")"
listed=$(sources)
grep -q "^carddav	$R/alice/family/	4	stale, .* (login failed)$" <<<"$listed" || fail "no stale login failure: $listed"
grep -q "^phone	.*	2	ok$" <<<"$listed" || fail "the phone's contacts were not read: $listed"
expect_rows "$expected2" "the rows with a refused login"

# 7. Plain http to another computer is refused before anything is sent.
echo "== plain http elsewhere"
if strace -f -qq -e trace=connect -o "$work/strace.log" "$report" --add-account http://dav.example.org/ --user x \
    </dev/null 2>"$work/refused.log"; then
    fail "plain http to another computer was accepted"
fi
grep -q "plain http" "$work/refused.log" || fail "no refusal: $(cat "$work/refused.log")"
if grep -E 'AF_INET6?' "$work/strace.log" | grep -qv '127.0.0.1'; then
    fail "a connection was opened: $(grep AF_INET "$work/strace.log")"
fi

# The password in no file, list or message of any run.
sources >"$work/sources.log"
if grep -lqa -e s3cret -e d1gest -r "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$work/run" "$work/sources.log" \
    "$work/userinfo.log" "$work/sync-errors.log" "$work/refused.log"; then
    fail "a password shows: $(grep -la -e s3cret -e d1gest -r "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$work"/*.log)"
fi

# 8. Removing an account leaves nothing of it.
echo "== removing an account"
run --remove-account "https://localhost:$rport/" >/dev/null
[ "$(run --accounts | wc -l)" = 2 ] || fail "the account is still listed"
secret-tool lookup server nelvora-carddav user "alice@https://localhost:$rport/" >/dev/null &&
    fail "the password stayed in the keyring"
grep -q "$R/alice/" <<<"$(sources)" && fail "the removed account's books are still read"
# Added while another program holds the account list: refused after a bounded wait, and the password it stored
# for the account goes again.
exec {held}<"$XDG_CONFIG_HOME/nelvora"
flock -x "$held"
if printf 'n3w-password\n' | run --add-account "https://localhost:$rport/" --user alice >"$work/busy.log" 2>&1; then
    fail "an account was added while the list was held"
fi
exec {held}<&-
grep -q "another program is changing the account list" "$work/busy.log" ||
    fail "no word of the busy list: $(cat "$work/busy.log")"
[ "$(run --accounts | wc -l)" = 2 ] || fail "the list changed while it was held"
secret-tool lookup server nelvora-carddav user "alice@https://localhost:$rport/" >/dev/null &&
    fail "the password of an account not added stayed in the keyring"
echo "carddav-e2e: all passed"
