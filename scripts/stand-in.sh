# Sourced by the other scripts. Starts the stand-in publisher from the folder of programs given, points the
# app's settings at it, and stops it when the script ends.
start_stand_in() {
    exec {stand_in_output}< <(exec "$1/corvena-publisher")
    stand_in_pid=$!
    trap 'kill "$stand_in_pid" 2>/dev/null' EXIT
    if ! read -r -u "$stand_in_output" CORVENA_PUBLISHER; then
        echo "The stand-in publisher did not start." >&2
        exit 1
    fi
    export CORVENA_PUBLISHER
    export CORVENA_OLDER_ENDPOINTS="${CORVENA_OLDER_ENDPOINTS:-${CORVENA_PUBLISHER}apps/v20/php/}"
}

demo_position=35.0310,-19.9620
