# Shared by run.sh and test.sh: the Debian packages the project needs, installed when missing.
ORU_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libabsl-dev
    nlohmann-json3-dev qt6-base-dev libpng-dev libturbojpeg0-dev
    fonts-dejavu-core imagemagick python3-jsonschema
    xvfb xdotool xauth
    clang-14 libclang-rt-14-dev clang-format-14
)

oru_missing_packages() {
    local missing=()
    for p in "${ORU_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    echo "${missing[@]:-}"
}

oru_ensure_packages() {
    local missing
    missing=$(oru_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: $missing"
        apt-get update -q
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
    else
        echo "These packages are missing. Install them with:"
        echo "  sudo apt-get install -y $missing"
        exit 1
    fi
}

# Parallel jobs: ORU_JOBS when set (to share a machine), otherwise every core.
oru_jobs() {
    local n
    n=${ORU_JOBS:-$(nproc 2>/dev/null || echo 2)}
    echo "$n"
}
