"""Builds the extension destimer._destimer with the project's CMake build (python/CMakeLists.txt),
the one place that knows how the core is compiled (the generated tables, -ffp-contract=off), and
puts it beside the package's own files; pyproject.toml holds the rest."""
import os
import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja",
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython_EXECUTABLE={sys.executable}",
            "-DDESTIMER_WINDOW=OFF", "-DDESTIMER_TESTS=OFF", "-DDESTIMER_BENCH=OFF",
        ]
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "_destimer"], check=True)
        built = next((build / "python" / "destimer").glob("_destimer*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    packages=["destimer"],
    package_dir={"": "python"},
    package_data={"destimer": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("destimer._destimer", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
