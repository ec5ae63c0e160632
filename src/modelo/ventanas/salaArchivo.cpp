// salaArchivo.cpp — órdenes del menú "Archivo" que tocan al proyecto: nuevo, abrir, guardar,
// guardar como y salir.
#include "comun/avisos.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "modelo/archivoProyecto.h"

namespace kesto {

void registrarSalaArchivo(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::nuevoFichero, Orden::abrirFichero,
                                  Orden::guardarComoFichero});
    r.alElegir(Orden::guardarFichero, [&p] { saveFile(p.sesion().modelo(), p.avisos()); });
    r.alElegir(Orden::salir, [&p] {
        if (p.sesion().hayProyecto()) {
            const Respuesta resp = p.avisos().pregunta(
                "¿Desea guardar los cambios antes de salir?", "K E S T O", Botones::SiNo,
                Icono::Aviso, Respuesta::No);
            if (resp == Respuesta::Si) saveFile(p.sesion().modelo(), p.avisos());
        }
        p.close();
    });
}

} // namespace kesto
