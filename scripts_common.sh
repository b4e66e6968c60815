# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks, once.
PD_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libimgui-dev
nlohmann-json3-dev googletest libbenchmark-dev libfontconfig-dev liblz4-dev fonts-noto-cjk fonts-lxgw-wenkai fonts-smiley-sans
libminiupnpc-dev libnatpmp-dev"

pd_install_packages() {
    local missing=()
    for p in $PD_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

pd_jobs() { nproc 2>/dev/null || echo 2; }
